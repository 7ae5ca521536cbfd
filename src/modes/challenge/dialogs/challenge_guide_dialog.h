#pragma once

#include <vector>

#include "game/dialog/dialog.h"

namespace Lexivo {

// The picture stage's tutorial. The stage lifts what each step is about and advances the first two, in which the
// background lets taps through; a tap on the background advances the others.
class ChallengeGuideDialog : public Dialog {
 public:
  enum Step { kTapTile, kTapBox, kCloseButton, kPictures };

  // -1 before the first step. A step past the last closes the dialog.
  int stepIndex() const { return stepIndex_; }
  void setStepIndex(int step);
  void NextStep() { setStepIndex(stepIndex_ + 1); }

  // Shows the tapping hand at a world position.
  void SetClickPositon(Vec3 position);
  void HidenClickHand() { clickHand->setActive(false); }

  void OnPointerDown(const PointerEvent& event) override;
  bool RespondsToTaps() const override { return stepIndex_ > kTapBox; }

  Action onStepChange;
  Ref<Node> hand;  // Points at the close button.
  Ref<Node> clickHand;
  // They keep taps from the scene's buttons while the background does not.
  Ref<Node> cover1;
  Ref<Node> cover2;
  std::vector<Ref<Node>> steps;

 private:
  void LeaveStep();

  int stepIndex_ = -1;
};

// Explains the verse stage; any tap closes it.
class ChallengeQuizGuideDialog : public Dialog {};

void BuildChallengeGuideDialog(Node& root);
void BuildChallengeQuizGuideDialog(Node& root);

}  // namespace Lexivo
