/*
 * Runs the answer grid of a level, from building its words to reporting its end. CheckAnswer sorts
 * an answer into grid word, extra word or wrong word, and each kind has its own handler for
 * sounds, coins and counts. Found words and hints that complete a word meet in AddAnswerCount,
 * which saves the grid and ends the level at the last word. Saving, restoring and collecting extra
 * words happen only on the frontier level, so a replay leaves that state alone. A word has to be
 * marked as answered before it is counted, since the save reads the words themselves.
 */
#include "game/grid/word_content.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "framework/geometry/ez_path.h"
#include "framework/geometry/ui_geometry.h"
#include "framework/platform/ez_analytics.h"
#include "game/extra_words/extra_bottle.h"
#include "game/extra_words/extra_word_data_mngr.h"
#include "game/managers.h"
#include "game/play/game_controller.h"
#include "game/wheel/selected_panel.h"
#include "meta/coins/coin_reward.h"
#include "meta/wheels/turn_table_button.h"

namespace Lexivo {
namespace {

// A level that ends on flying coins waits this much longer for them.
constexpr float kCoinWaitSeconds = 1;
constexpr float kExtraFlightSeconds = 0.8f;
constexpr int kExtraFlightOrder = 12;

bool OnFrontier() { return GameManager::playerData->IsLast(); }
ExtraWordDataMngr& ExtraWords() { return GameManager::playerData->GetExtraWordDataMngr(); }
// 3 words stand in one column, 4 to 10 in two and 11 or more in three, so 10 words make 5 rows and
// 11 make 4.
int ColumnsFor(std::size_t wordCount) { return wordCount < 4 ? 1 : wordCount <= 10 ? 2 : 3; }

}  // namespace

void WordContent::setLevelBean(const LevelBean* level) {
  levelItem_ = level;
  for (const std::string& text : level->answerList()) {
    wordsLengthSet_.insert(text.size());
    words.push_back(Word::Create(node(), wordPrefab, OnFrontier() && level->WordIsBonus(text), text));
  }
  MeasureArea();
  LayOutWords(ColumnsFor(words.size()));
  if (OnFrontier() && level->HasBonus()) GameManager::gameSound->Play("bonus_level_start");
  // Comes last because saved progress is matched to `words` by index, and the words must all exist
  // by then.
  RestoreLevelProgress();
}

void WordContent::SaveLevelProgress() const {
  if (!OnFrontier()) return;
  std::vector<std::string> progress;
  for (const auto& word : words) progress.push_back(word->GetProgress());
  GameManager::playerData->SaveLevelBoxProgress(progress);
}

void WordContent::ClearLevelProgress() const {
  if (OnFrontier()) GameManager::playerData->SaveLevelBoxProgress({});
}

void WordContent::RestoreLevelProgress() {
  if (!OnFrontier()) return;
  const std::vector<std::string> saved = GameManager::playerData->GetLvelBoxProgress();
  // A save of another length does not belong to this grid, and neither does the empty one that
  // ClearLevelProgress leaves. The grid then starts untouched.
  if (saved.size() != words.size()) return;
  answerCount = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    words[i]->SetProgress(saved[i]);
    answerCount += words[i]->isAnswered();
  }
  // A grid saved after its last word comes back fully answered. No further word could end the
  // level, so the ending is resumed from here.
  if (answerCount == std::ssize(words)) GameController::GetInstance()->ResumeEnding();
}

bool WordContent::CheckAnswer(const std::string& answer) {
  // The grid is asked first, so a word that is also listed as an extra counts for the grid.
  // Finding a word again is accepted too: it neither breaks the combo nor counts as a fail.
  if (Word* word = FindWord(answer)) {
    word->isAnswered() ? ToastAlreadyFound() : AcceptGridWord(*word);
    return true;
  }
  if (IsExtraWord(answer)) {
    AcceptExtraWord(answer);
    return true;
  }
  // Many extras have a length that no grid word has: only a word that is turned away is told it cannot fit.
  if (!wordsLengthSet_.contains(answer.size())) ToastWrongLength();
  RejectWord(answer);
  return false;
}

void WordContent::AcceptGridWord(Word& word) {
  // Marked first, because AddAnswerCount below saves the progress of every word.
  word.setIsAnswered(true);
  // Raises comboCount, which the combo sound and the coin test below read.
  AddCombo();
  if (word.isBonus) {
    PayCoins({.amount = GameManager::gameConfig->bonusReward(),
              .from = "bonus_word",
              .start = Vec2(word.centerPosition()),
              .minScale = 1});
  } else {
    GameManager::gameSound->PlayCombo(comboCount);
  }
  // The second half repeats the condition under which PayCombo pays. The two have to change
  // together, or the level would end without waiting for the coins.
  const bool coinsFly = word.isBonus || (comboCount >= 2 && OnFrontier());
  AddAnswerCount(coinsFly ? kCoinWaitSeconds : 0);
  NoteFoundWord();
  SetTurnTableFailCount(0);
}

void WordContent::AcceptExtraWord(const std::string& answer) {
  GameMessage& toasts = *GameManager::gameMessage;
  // Both early returns still leave CheckAnswer answering true, so such a word costs neither the
  // combo nor a fail.
  if (!OnFrontier()) return toasts.ShowMessage("Extra words are not available");
  if (ExtraWords().IsWordExist(answer)) return toasts.ShowMessage("You've already discovered this bonus word");
  AddExtraWord(answer);
  EzAnalytics::LogEvent("act_level_pass", "show_level_extra_word", levelItem_->levelName + "-" + answer);
  GameManager::gameSound->Play("extra_word");
}

void WordContent::RejectWord(const std::string& answer) {
  // Reported when the same wrong word comes twice in a row. Another wrong word in between replaces
  // the remembered one, so CAT, DOG, CAT reports nothing.
  const bool repeated = !answer.empty() && answer == lastFailWord_;
  if (repeated) EzAnalytics::LogEvent("act_cross_word_fail", "show_fail_word", levelItem_->levelName + "-" + answer);
  lastFailWord_ = repeated ? "" : answer;
  NoteWrongWord();
  SetTurnTableFailCount(failCountForTurnTable_ + 1);
}

// What is kept is the count that the button gives back, not the one passed in, so the next fail
// builds on the button's answer.
void WordContent::SetTurnTableFailCount(int count) { failCountForTurnTable_ = turnTableButton->SetFailCount(count); }

bool WordContent::IsExtraWord(const std::string& answer) const {
  return levelItem_ && std::ranges::count(levelItem_->extras, answer) > 0;
}

void WordContent::AddExtraWord(const std::string& answer) {
  // Stored before the flight starts, so the word is kept however the animation ends. The bottle
  // hears of it only when the picture lands.
  ExtraWords().AddWord(answer);

  // A copy flies, so the panel itself stays in place for the next word. The copy loses its
  // SelectedPanel and keeps only the looks.
  Node& picture = Copy(*selectedPanelObj, selectedPanelObj->parent()).Named(selectedPanelObj->name() + "_temp");
  picture.Get<SelectedPanel>()->Remove();
  SceneObjectExtension::ChangeCanvasSorting(picture, "Dialog", kExtraFlightOrder);
  const Vec3 from = picture.worldPosition();
  const Vec3 to = extraCenter->worldPosition();
  // The top of the arc lies halfway across and half a world unit above the start.
  const Vec3 apex((from.x + to.x) / 2, from.y + 0.5f, 0);
  const Animate flight(*this, picture);
  flight.WorldPath(EzPath::GetSmoothPoints({from, apex, to}), kExtraFlightSeconds).Ease(Ease::Linear);
  // Lasts as long as the path, so its end is also the landing. The copy is destroyed there and
  // must not be used afterwards.
  flight.Scale(0.3f, kExtraFlightSeconds).Ease(Ease::Linear).OnComplete([this, &picture] {
    extraObj->OnExtraWordAdd();
    picture.Destroy();
  });
}

// Raised before the calls, so the popup and the payment go by the same number. The first word
// after a wrong one makes it 1, which pays nothing.
void WordContent::AddCombo() { PayCombo(GameController::GetInstance()->CreateCombo(++comboCount)); }

void WordContent::AddAnswerCount(float delayTime) {
  // Saved before the count is tested, so the winning word is in the save as well.
  SaveLevelProgress();
  if (++answerCount < std::ssize(words)) return;
  GameController::GetInstance()->GameComplete(delayTime);
  // The list holds the frontier's words, which a replayed level must leave alone: emptied, they would count again.
  if (!OnFrontier()) return;
  EzAnalytics::LogEvent("act_level_pass", "show_level_extra_times", levelItem_->levelName,
                        std::ssize(ExtraWords().GetWords()));
  ExtraWords().ClearWords();
}

void WordContent::HintClick(bool isFree, float delay) {
  // Tested before the payment, so a click without a level or after the win costs nothing.
  if (!levelItem_ || GameController::GetInstance()->isGameComplete) return;
  if (!isFree) {
    const std::optional<int> price = PayForHint();
    if (!price) return;
    EzAnalytics::LogEvent("scr_game", "click_button_hint", levelItem_->levelName);
    // Counted before it shows: a hint that wins the level belongs in this level's report, not in the next one's.
    if (OnFrontier()) {
      PlayerData& player = *GameManager::playerData;
      player.setLevel_diamonds_use(player.level_diamonds_use() + *price);
      player.setLevel_hints_use(player.level_hints_use() + 1);
    }
  }
  ShowHintWord(delay);
}

void WordContent::ShowHintWord(float delay) {
  Word* target = FirstUnansweredWord();
  if (!target) return;
  SetTurnTableFailCount(0);
  FlyHintTo(*target, delay);
  // The hint may have given the word its last letter, and then it counts like a found one, but
  // with no combo and no wait for coins. AddAnswerCount saves by itself, so each branch saves
  // once.
  target->isAnswered() ? AddAnswerCount(0) : SaveLevelProgress();
}

std::vector<std::string> WordContent::GetGuideWords() {
  std::vector<std::string> missing;
  // The missing words keep the grid's order, which is the order in which the tutorial asks for
  // them.
  for (const auto& word : words) word->isAnswered() ? word->ChangeToGuideCanvas() : missing.push_back(word->word());
  return missing;
}

void WordContent::ChangeToGuideCanvas(const std::string& word) {
  if (Word* found = FindWord(word)) found->ChangeToGuideCanvas();
}

void WordContent::LogEventFailCount() const {
  if (allFailCount > 0)
    EzAnalytics::LogEvent("act_cross_word_fail", "show_fail_time", levelItem_->levelName, allFailCount);
}

}  // namespace Lexivo
