/*
 * Runs the spelling puzzle of a challenge stage. Init deals one box for each letter of the answer
 * and one tile for each letter of the pool; a tap on a tile fills the first empty box, and a tap
 * on a box sends its tile back. Once no box is empty, UpdateBoxStatus judges the word and leads to
 * completion or failure. Hints and deletions are paid for first and then move the same tiles and
 * boxes.
 */
#include "modes/challenge/puzzle/challenge_operation.h"

#include <algorithm>

#include "framework/collections/ez_collections.h"
#include "framework/platform/ez_device.h"
#include "framework/pool/mono_pool_manager.h"
#include "game/hints/aid_payment.h"
#include "game/managers.h"
#include "modes/challenge/dialogs/challenge_dialogs.h"
#include "modes/challenge/puzzle/challenge_widgets.h"

namespace Lexivo {
namespace {

constexpr float kGuideDelay = 0.5f;
constexpr float kCompleteDelay = 0.5f;
// The second delete draws all the decoys that the first one left.
constexpr int kMaxDeletes = 2;

// Removes one occurrence; false when there is none.
bool Strike(std::string& letters, char letter) {
  const size_t at = letters.find(letter);
  if (at != std::string::npos) letters.erase(at, 1);
  return at != std::string::npos;
}

}  // namespace

void ChallengeOperation::Init() {
  InitData();
  if (word.empty() || answer.empty()) return;
  deleteChars_ = word;
  // What remains are the decoys. Only one occurrence goes per answer letter: the pool "LOVEKOP"
  // with the answer "LOVE" leaves "KOP", so the second O counts as a decoy.
  for (const char letter : answer) Strike(deleteChars_, letter);
  CreateBoxes();
  CreateBlocks();
  if (GameManager::playerData->currentChallengeIndex() == 0) ScheduleGuide();
}

void ChallengeOperation::CreateBoxes() {
  const int length = static_cast<int>(answer.size());
  for (int i = 0; i < length; ++i) {
    letterBoxes.emplace_back(
        ChallengeLetterBox::Create(*boxParent, boxPrefab, answer[i], i, [this](auto& box) { OnBoxClick(box); }));
  }
  const int excess = EzDevice::IsTabletDevice() ? 0 : std::max(0, length - maxBoxCount);
  // If maxBoxCount were 8 and boxReduceScale 0.1, ten letters would give 0.8. The smaller of this
  // and the fit wins: eight boxes of 150 in a width of 900 allow only 0.75.
  const float scale = std::max(0.f, 1 - boxReduceScale * static_cast<float>(excess));
  // A tablet may be as narrow as a phone.
  const float fit = boxParent->size().x / (letterBoxes[0]->node().size().x * static_cast<float>(length));
  boxParent->Scaled(std::min(scale, fit));
}

void ChallengeOperation::CreateBlocks() {
  for (int i = 0; i < std::ssize(word); ++i) {
    // Tiles beyond the last row's share are added to that row. There must be at least one row, or
    // the subtraction wraps round.
    Node& row = *blockParents[std::min<size_t>(i / kTilesInARow, blockParents.size() - 1)];
    letterBlocks.emplace_back(
        ChallengeLetterBlock::Create(row, blockPrefab, word[i], i, [this](auto& block) { OnBlockClick(block); }));
  }
}

// The tutorial counts on an untouched puzzle, so nothing is played before it opens.
void ChallengeOperation::ScheduleGuide() {
  dealing_ = true;
  node().setTakesInput(false);
  After(kGuideDelay, [this] {
    dealing_ = false;
    node().setTakesInput(true);
    ShowGuide();
  });
}

void ChallengeOperation::RecycleItem() {
  for (const auto& box : std::exchange(letterBoxes, {})) MonoPoolManager::instance()->Recycle(box);
  for (const auto& block : std::exchange(letterBlocks, {})) MonoPoolManager::instance()->Recycle(block);
}

int ChallengeOperation::GetEmptyIndex() const {
  const auto empty = std::ranges::find_if(letterBoxes, [](const auto& box) { return !box->letter(); });
  return empty == letterBoxes.end() ? -1 : (*empty)->index;
}

int ChallengeOperation::GetEmptyCount() const { return static_cast<int>(letterBoxes.size() - GetSelected().size()); }

// Gaps are skipped, so boxes showing L, nothing, V and E give "LVE". The text lines up with the
// answer only when the boxes are full.
std::string ChallengeOperation::GetSelected() const {
  std::string selected;
  for (const auto& box : letterBoxes) {
    if (box->letter()) selected += box->letter();
  }
  return selected;
}

int ChallengeOperation::GetRandomIndex() const {
  std::vector<int> wrong;
  for (const auto& box : letterBoxes) {
    // Empty boxes count as wrong too, so a hint may fill a gap or correct a mistake.
    if (!box->isRight()) wrong.push_back(box->index);
  }
  if (wrong.empty()) return -1;
  ListExtension::Shuffle(wrong);
  return wrong[Random::Int(0, static_cast<int>(wrong.size()))];
}

void ChallengeOperation::OnBlockClick(ChallengeLetterBlock& block) {
  // The guide is asked last, so it does not hear of taps that the puzzle ignores anyway.
  if (isComplete_ || !block.isActive() || !GuideDealBlockClick(block)) return;
  const int empty = GetEmptyIndex();
  if (empty < 0) return;
  letterBoxes[empty]->Hold(block);
  UpdateBoxStatus(true);
  GameManager::gameSound->PlayButton();
}

void ChallengeOperation::OnBoxClick(ChallengeLetterBox& box) {
  if (isComplete_ || !box.letterBlock() || !GuideDealBoxClick(box)) return;
  box.Release()->setIsActive(true);
  // Exactly one gap means that the row was full a moment ago and still wears the colours of a
  // failed try.
  if (GetEmptyCount() == 1) {
    for (const auto& each : letterBoxes) each->SetNormal();
  }
  GameManager::gameSound->PlayButton();
}

void ChallengeOperation::UpdateBoxStatus(bool sound) {
  if (GetEmptyIndex() >= 0) return;
  // Set at once, so that taps are refused during the delay before OnComplete.
  isComplete_ = GetSelected() == answer;
  for (const auto& box : letterBoxes) box->SetResult(isComplete_);
  if (sound) GameManager::gameSound->Play(isComplete_ ? "combo_1" : "connect_fail");
  statusImage->SetStatus(isComplete_);
  if (isComplete_) {
    GameManager::gameSound->Play("combo_1");
    After(kCompleteDelay, [this] { OnComplete(); });
    return;
  }
  OnFail();
  // The exchange clears the flag, so later failures call only OnFail.
  if (std::exchange(isFirstFail_, false)) OnFirstFail(GetSelected());
}

void ChallengeOperation::HintClick() {
  if (!AcceptsAid()) return;
  const int target = GetRandomIndex();
  // Nothing is wrong, so the row is judged again and no payment is asked for.
  if (target < 0) return UpdateBoxStatus(false);
  OnHint();
  if (!PayOrOpenShop(HintPrice(), "challenge_tips")) return;
  dealing_ = true;
  Reveal(*letterBoxes[target]);
  UpdateBoxStatus(false);
  dealing_ = false;
}

void ChallengeOperation::Reveal(ChallengeLetterBox& target) {
  // Hold replaces the box's tile, so a wrong one must return to the pool first or it would stay
  // hidden. If the boxes show O and L and the first needs L, the O goes back, the L moves over,
  // and the second box is left empty.
  if (const auto wrong = target.Release()) wrong->setIsActive(true);
  if (const auto block = TakeBlockFor(target.rightLetter)) target.Hold(*block);
  target.SetHint();
}

// A misplaced tile is preferred to one of the pool. There is none only when the pool lacks a letter of the answer.
Ref<ChallengeLetterBlock> ChallengeOperation::TakeBlockFor(char letter) {
  for (const auto& box : letterBoxes) {
    // A right letter, hinted or placed by the player, is not taken from its box.
    if (box->letter() == letter && !box->isRight()) return box->Release();
  }
  for (const auto& block : letterBlocks) {
    if (block->isActive() && block->letter() == letter) return block;
  }
  return {};
}

void ChallengeOperation::DeleteClick() {
  if (!AcceptsAid()) return;
  if (deleteCount_ == kMaxDeletes || deleteChars_.empty()) {
    return GameManager::gameMessage->ShowMessage("You can't remove more letters. Why not try to use hint");
  }
  // After the explanation, OnDelete runs this method again from the top. isDeleteDialogShowed must
  // be true by then, or the dialog would open once more.
  if (!GameManager::playerData->isDeleteDialogShowed()) return ExplainDelete();
  OnDelete();
  if (!PayOrOpenShop(GameManager::gameConfig->deleteCost, "remove")) return;
  dealing_ = true;
  RemoveLetters(DrawDecoys());
  ++deleteCount_;
  dealing_ = false;
}

void ChallengeOperation::ExplainDelete() {
  GameManager::gameDialog->Open<ChallengeDeleteDialog>("ChallengeDeleteDialog")->OnDelete = [self = Ref(*this)] {
    // The dialog may outlive the puzzle, so the reference is checked before use.
    if (self) self->DeleteClick();
  };
}

// Never none: the player has paid.
std::string ChallengeOperation::DrawDecoys() {
  ListExtension::Shuffle(deleteChars_);
  // Seven decoys are drawn as three and then four; a single one goes at the first delete, as half
  // of it would round down to none. The string must not be empty here, which DeleteClick ensures.
  const size_t count = deleteCount_ == 0 ? std::max<size_t>(1, deleteChars_.size() / 2) : deleteChars_.size();
  std::string drawn = deleteChars_.substr(deleteChars_.size() - count);
  deleteChars_.resize(deleteChars_.size() - count);
  return drawn;
}

// The boxes first, then the pool from its end. A letter may be both a decoy and a letter of the answer: a box that
// shows it rightly, hinted or not, keeps it, and a spare tile goes instead. The misplaced tiles and the pool hold at
// least as many of each letter as there are decoys of it left, so every letter drawn is struck.
void ChallengeOperation::RemoveLetters(std::string letters) {
  for (const auto& box : letterBoxes) {
    // Strike comes last because it uses up a letter; asked earlier, it would spend one on a box
    // that keeps its letter. An empty box holds 0, which matches no drawn letter. The released
    // tile stays hidden, and that is its removal.
    if (!box->isHinted() && !box->isRight() && Strike(letters, box->letter())) box->Release();
  }
  for (auto block = letterBlocks.rbegin(); block != letterBlocks.rend(); ++block) {
    if ((*block)->isActive() && Strike(letters, (*block)->letter())) (*block)->setIsActive(false);
  }
}

}  // namespace Lexivo
