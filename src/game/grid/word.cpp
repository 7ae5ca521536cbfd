/*
 * Manages the cells of one word: builds them, reveals them by answer, hint or saved progress, and
 * reports which are shown. Hints and progress reveal cells from the left without gaps, and the
 * test for a finished word relies on that. Cells come from a pool and go back to it when the word
 * is replaced.
 */
#include "game/grid/word.h"

#include <algorithm>

#include "framework/geometry/ui_geometry.h"
#include "framework/pool/mono_pool_manager.h"
#include "framework/text/string_length_comparer.h"

namespace Lexivo {
namespace {

constexpr int kFirstPoolSize = 10;
// One below the hint spark's canvas, which has order 7 on the same layer, so sparks pass over
// lifted cells.
constexpr int kLiftedOrder = 6;

void Reveal(LetterBox& box) {
  box.isShow = true;
  box.PlayShow();
}

}  // namespace

Word& Word::Create(Node& parent, const Template<Word>& from, bool isBonus, const std::string& word) {
  auto& made = TakeFromPool(parent, from, kFirstPoolSize, word);
  // Must precede setWord, which copies the flag to each new cell.
  made.isBonus = isBonus;
  made.setWord(word);
  return made;
}

int Word::WordLengthCompare(const Word* a, const Word* b) {
  const auto text = [](const Word* word) { return word ? std::optional<std::string_view>(word->word_) : std::nullopt; };
  return StringLengthComparer::Compare(text(a), text(b));
}

void Word::setWord(const std::string& word) {
  DestroyBoxes();
  word_ = word;
  isAnswered_ = false;
  for (const char letter : word) {
    letterBoxes.push_back(LetterBox::Create(node(), letterBoxPrefab, letter));
    letterBoxes.back()->setIsBonus(isBonus);
  }
}

void Word::setIsAnswered(bool answered) {
  // Only the change to answered reveals the cells. Setting false clears the flag and hides
  // nothing.
  if (answered && !isAnswered_) Answer();
  isAnswered_ = answered;
}

void Word::setSpacing(float ratio) {
  LineStyle style = horizontalLayout->style();
  // Call setSize first, since the scale it sets counts here: height 100, ratio 0.1 and scale 0.8
  // give 8.
  style.spacing = node().size().y * ratio * localScale().y;
  horizontalLayout->setStyle(style);
}

void Word::setSize(float height) { node().Scaled(height / node().size().y); }

Vec3 Word::centerPosition() {
  // The average of the cells' centres, or zero without cells. Only OnRecycle drops the kept value,
  // so ask first when the word is in its final place.
  if (!centerPosition_) {
    centerPosition_ = Vec3(0);
    for (const auto& box : letterBoxes)
      *centerPosition_ += box->contentPosition() / static_cast<float>(letterBoxes.size());
  }
  return *centerPosition_;
}

void Word::Answer() {
  for (const auto& box : letterBoxes) Reveal(*box);
}

int Word::GetHintBoxIndex() const {
  return static_cast<int>(std::ranges::find_if(letterBoxes, [](const auto& box) { return !box->isShow; }) -
                          letterBoxes.begin());
}

Vec3 Word::GetHintBoxPosition() const {
  const int index = GetHintBoxIndex();
  return index < std::ssize(letterBoxes) ? RectTransformExtension::GetCenterPosition(letterBoxes[index]->node())
                                         : Vec3(0);
}

void Word::ShowHint(Vec3 start, Vec3 end, float time, float delay) {
  if (const int index = GetHintBoxIndex(); index < std::ssize(letterBoxes)) {
    // Marked before the spark lands, so that the next hint picks the next cell and GetProgress
    // already counts this one.
    letterBoxes[index]->isShow = true;
    letterBoxes[index]->PlayHint(start, end, time, delay);
  }
  AnswerIfAllShown();
}

// The last cell stands for all of them, as cells are filled from the left.
void Word::AnswerIfAllShown() { setIsAnswered(!letterBoxes.empty() && letterBoxes.back()->isShow); }

std::string Word::GetProgress() const {
  std::string progress;
  for (const auto& box : letterBoxes) progress += box->isShow ? '1' : '0';
  return progress;
}

void Word::SetProgress(const std::optional<std::string>& progress) {
  if (progress && progress->size() == letterBoxes.size()) {
    // Stops at the first "0": "1101" reveals two cells. Cells already shown stay so.
    for (std::size_t i = 0; i < progress->size() && (*progress)[i] == '1'; ++i) Reveal(*letterBoxes[i]);
    return AnswerIfAllShown();
  }
  if (progress) {
    Console::Warning("Word set progress error, progress length not match, progress.Length : {}, count :{}",
                     progress->size(), letterBoxes.size());
  } else {
    Console::Warning("Word set progress error, progress str is null");
  }
  // Progress that is missing or of the wrong length leaves the word wholly hidden.
  for (const auto& box : letterBoxes) box->Hide();
  isAnswered_ = false;
}

void Word::ChangeToGuideCanvas() {
  for (const auto& box : letterBoxes) {
    SceneObjectExtension::ChangeCanvasSorting(box->node(), "Dialog", kLiftedOrder);
    box->spotlight->setActive(true);
  }
}

void Word::DestroyBoxes() {
  for (const auto& box : std::exchange(letterBoxes, {})) MonoPoolManager::instance()->Recycle(box);
}

void Word::OnRecycle() {
  isAnswered_ = false;
  // A reused word stands elsewhere and must work out its centre anew.
  centerPosition_.reset();
  letterBoxes.clear();
}

}  // namespace Lexivo
