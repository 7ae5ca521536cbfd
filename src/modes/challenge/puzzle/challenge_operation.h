#pragma once

#include <string>
#include <vector>

#include "modes/challenge/puzzle/challenge_letter_block.h"
#include "modes/challenge/puzzle/challenge_letter_box.h"

namespace Lexivo {

class ChallengeStatus;
class ProgressBar;

// The puzzle of both stages: a row of boxes to be filled with the answer from a pool of tiles.
class ChallengeOperation : public Component {
 public:
  static constexpr int kTilesInARow = 6;

  // Builds the stage; it stays empty when there is no data for it.
  virtual void Init();
  // Returns every box and tile to its pool.
  void RecycleItem();

  // Whether the hint and delete buttons are this stage's.
  bool isActive() const { return isActive_; }
  void setIsActive(bool active) { isActive_ = active; }
  bool isComplete() const { return isComplete_; }

  // For coins, fixes one box with its right letter.
  void HintClick();
  // For coins, removes half of the decoys, and the next time the rest.
  void DeleteClick();
  // Judges the row if it is full.
  void UpdateBoxStatus(bool sound);

  // -1 when the row is full.
  int GetEmptyIndex() const;
  int GetEmptyCount() const;
  // The letters that the boxes show.
  std::string GetSelected() const;
  // A box that does not show its right letter; -1 when there is none.
  int GetRandomIndex() const;

  Ref<ProgressBar> progressBar;
  int maxBoxCount = 7;           // The longest answer that a phone shows at full size.
  float boxReduceScale = 0.15f;  // For each letter beyond that.
  Template<ChallengeLetterBox> boxPrefab;
  Template<ChallengeLetterBlock> blockPrefab;
  Ref<Node> boxParent;
  std::vector<Ref<Node>> blockParents;
  Ref<ChallengeStatus> statusImage;

 protected:
  // Sets `word` and `answer`.
  virtual void InitData() {}
  // Soon after the stage is built, on the first challenge only.
  virtual void ShowGuide() {}
  // Whether the tap is allowed.
  virtual bool GuideDealBlockClick(ChallengeLetterBlock& /*block*/) { return true; }
  virtual bool GuideDealBoxClick(ChallengeLetterBox& /*box*/) { return true; }
  virtual void OnComplete() {}
  virtual void OnFail() {}
  virtual void OnFirstFail(const std::string& /*wrong*/) {}
  virtual void OnHint() {}
  virtual void OnDelete() {}

  std::vector<Ref<ChallengeLetterBox>> letterBoxes;
  std::vector<Ref<ChallengeLetterBlock>> letterBlocks;
  std::string word;  // The pool's letters.
  std::string answer;

 private:
  void CreateBoxes();
  void CreateBlocks();
  void ScheduleGuide();
  void OnBlockClick(ChallengeLetterBlock& block);
  void OnBoxClick(ChallengeLetterBox& box);
  bool AcceptsAid() const { return !isComplete_ && !dealing_ && !letterBoxes.empty(); }
  void Reveal(ChallengeLetterBox& target);
  Ref<ChallengeLetterBlock> TakeBlockFor(char letter);
  void ExplainDelete();
  std::string DrawDecoys();
  void RemoveLetters(std::string letters);

  std::string deleteChars_;  // The decoys that are left.
  int deleteCount_ = 0;
  bool dealing_ = false;
  bool isComplete_ = false;
  bool isFirstFail_ = true;
  bool isActive_ = false;
};

}  // namespace Lexivo
