/*
 * Keeps the board of the daily puzzle: which of the level's words are on it, how many are
 * answered, and what is saved. A word from the wheel comes in through CheckAnswer and a hint
 * through HintClick. Both may add a word to the board, then save, and then count it if it is
 * answered. Restore replays the saved entries through the same counting, so a board saved full
 * also ends in GameComplete.
 */
#include "modes/daily/daily_puzzle_word_content.h"

#include <algorithm>

#include "framework/text/string_length_comparer.h"
#include "game/managers.h"
#include "modes/daily/daily_puzzle_controller.h"

namespace Lexivo {
namespace {

DailyPuzzleController& Controller() { return *Ref(DailyPuzzleController::GetInstance()); }

// Five words stand in one column, six to ten in two, and eleven or more in three.
int ColumnsFor(std::size_t wordCount) { return wordCount < 6 ? 1 : wordCount <= 10 ? 2 : 3; }

}  // namespace

void DailyPuzzleWordContent::setLevelBean(const DailyPuzzleBean& level) {
  levelWords_ = level.words;
  // CheckAnswer takes the shortest and longest lengths from the two ends, and hints take missing
  // words from the front.
  std::sort(levelWords_.begin(), levelWords_.end(), StringLengthComparer());
  MeasureArea();
  Restore();
  // Needed even after Restore, which updates the count only for answered words.
  ShowCount();
}

bool DailyPuzzleWordContent::IsLevelWord(const std::string& text) const {
  return std::ranges::count(levelWords_, text) > 0;
}

Word& DailyPuzzleWordContent::AddWordToContent(const std::string& answer) {
  return *AddWordToContent(std::vector{answer}).front();
}

// The result keeps the order of the answers, while the board itself is sorted by length. Restore
// relies on this to match words with their progress.
std::vector<Word*> DailyPuzzleWordContent::AddWordToContent(const std::vector<std::string>& answers) {
  std::vector<Word*> added;
  for (const std::string& answer : answers) {
    added.push_back(&Word::Create(node(), wordPrefab, false, answer));
    words.emplace_back(added.back());
  }
  std::ranges::sort(words, [](const auto& a, const auto& b) { return Word::WordLengthCompare(a.get(), b.get()) < 0; });
  emptyNote->setActive(words.empty());
  if (!words.empty()) LayOutWords(ColumnsFor(words.size()));
  return added;
}

bool DailyPuzzleWordContent::CheckAnswer(const std::string& answer) {
  if (levelWords_.empty()) return false;
  // A word of such a length cannot be in the list, so it still goes on to be noted as wrong below.
  if (answer.size() < levelWords_.front().size() || answer.size() > levelWords_.back().size()) ToastWrongLength();
  if (!IsLevelWord(answer)) {
    NoteWrongWord();
    return false;
  }
  Word* onBoard = FindWord(answer);
  if (onBoard && onBoard->isAnswered()) {
    ToastAlreadyFound();
  } else {
    // A hinted word can already be on the board unanswered, and must not be added twice.
    WordFound(onBoard ? *onBoard : AddWordToContent(answer));
  }
  return true;
}

void DailyPuzzleWordContent::WordFound(Word& word) {
  word.setIsAnswered(true);
  PayCombo(Controller().CreateCombo(++comboCount));
  GameManager::gameSound->PlayCombo(comboCount);
  Save();
  // The first word of a combo adds no delay; from the second on, the calendar waits one second
  // more.
  AddAnswerCount(comboCount < 2 ? 0 : 1);
  NoteFoundWord();
}

void DailyPuzzleWordContent::HintClick() {
  // Payment is tested last, so a finished or empty level costs nothing.
  if (Controller().isGameComplete || levelWords_.empty() || !PayForHint()) return;
  Word* target = NextWordToHint();
  if (!target) return;
  FlyHintTo(*target, 0);
  Save();
  if (target->isAnswered()) AddAnswerCount(0);
}

// Finishes the words already on the board before it adds the first missing one, which is the
// shortest, as the list is sorted.
Word* DailyPuzzleWordContent::NextWordToHint() {
  if (Word* started = FirstUnansweredWord()) return started;
  const auto missing = std::ranges::find_if(levelWords_, [this](const std::string& word) { return !FindWord(word); });
  return missing == levelWords_.end() ? nullptr : &AddWordToContent(*missing);
}

// The full board stays saved until the calendar has moved the position on, so that leaving cannot lose the win.
void DailyPuzzleWordContent::AddAnswerCount(float delay) {
  ++answerCount;
  ShowCount();
  // Tests for equality, so each word must be counted exactly once.
  if (answerCount == std::ssize(levelWords_)) Controller().GameComplete(delay);
}

void DailyPuzzleWordContent::ShowCount() const {
  countText->setText(fmt::format("{} of {} words", answerCount, levelWords_.size()));
}

void DailyPuzzleWordContent::Save() const {
  std::vector<std::string> entries;
  entries.reserve(words.size());
  for (const auto& word : words) entries.push_back(fmt::format("{}:{}", word->word(), word->GetProgress()));
  GameManager::playerData->SaveDailyProgress(entries);
}

void DailyPuzzleWordContent::Restore() {
  const std::vector<std::string> entries = GameManager::playerData->GetDailyProgress();
  if (entries.empty()) return Console::Info("Daily Progress is empty");
  std::vector<std::string> answers, progress;
  for (const std::string& entry : entries) {
    const auto colon = entry.find(':');
    const std::string word = entry.substr(0, colon);
    // Skips entries without a colon, words of another level, and repeats, which would be counted
    // twice. The two lists grow together, so their indices match.
    if (colon == std::string::npos || !IsLevelWord(word) || std::ranges::count(answers, word) > 0) continue;
    answers.push_back(word);
    progress.push_back(entry.substr(colon + 1));
  }
  const std::vector<Word*> restored = AddWordToContent(answers);
  for (std::size_t i = 0; i < restored.size(); ++i) {
    restored[i]->SetProgress(progress[i]);
    if (restored[i]->isAnswered()) AddAnswerCount(0);
  }
}

}  // namespace Lexivo
