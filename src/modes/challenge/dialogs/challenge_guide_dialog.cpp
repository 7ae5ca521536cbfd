/*
 * Steps through the tutorial by showing one note at a time and undoing each step's changes on the
 * way out.
 */
#include "modes/challenge/dialogs/challenge_guide_dialog.h"

#include "engine/ui/graphic.h"

namespace Lexivo {

void ChallengeGuideDialog::setStepIndex(int step) {
  // Must precede the new index, since it cleans up after the old one.
  LeaveStep();
  stepIndex_ = step;
  if (step < 0) return;
  if (step >= std::ssize(steps)) return Close();
  steps[step]->setActive(true);
  if (onStepChange) onStepChange();
}

void ChallengeGuideDialog::LeaveStep() {
  if (stepIndex_ >= 0 && stepIndex_ < std::ssize(steps)) steps[stepIndex_]->setActive(false);
  if (stepIndex_ == kCloseButton) hand->setActive(false);
  if (stepIndex_ == kTapBox) {
    bgImage->raycastTarget = true;
    hand->setActive(true);
    cover1->setActive(false);
    cover2->setActive(false);
  }
}

void ChallengeGuideDialog::SetClickPositon(Vec3 position) {
  clickHand->setActive(true);
  clickHand->setWorldPosition(position);
}

void ChallengeGuideDialog::OnPointerDown(const PointerEvent& event) {
  Dialog::OnPointerDown(event);
  // Hits on child nodes, such as the covers, do not advance.
  if (event.hit.get() == &node()) NextStep();
}

}  // namespace Lexivo
