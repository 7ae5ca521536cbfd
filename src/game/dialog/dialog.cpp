#include "game/dialog/dialog.h"

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "game/managers.h"
#include "kit/theme.h"

namespace Lexivo {

void Dialog::WhenCreated() {
  bgImage = node().Get<Graphic>();
  contentTransform = node().Find("Content");
  if (!contentTransform) contentTransform = node().Find("FitPanel/Content");
  node().MoveToFront();
}

void Dialog::WhenActivated() {
  shownInFrame_ = Clock::FrameCount();
  if (playSound) GameManager::gameSound->Play("open");
  if (doAnimation) AnimateIn();
}

void Dialog::EachFrame() {
  // The press that opened this dialog does not also close it.
  if (cancelByBack && Input::BackPressed() && shownInFrame_ < Clock::FrameCount()) Dismiss();
}

void Dialog::OnPointerDown(const PointerEvent& event) {
  if (event.hit.get() != &node() || !RespondsToTaps()) return;
  // A press that the background acts on is the dialog's alone. The scene shows again as soon as the dialog has gone,
  // at once for one without an animation, and must not take the same press.
  Input::ClaimTouch();
  if (cancelByClickBlank) Dismiss();
}

void Dialog::Dismiss() {
  if (!CanClose()) return;
  if (onBackBlankClick) onBackBlankClick();
  Cancel();
}

Dialog& Dialog::Open() {
  if (!IsOpened()) {
    leaving_ = false;
    node().setTakesInput(true);
    node().MoveToFront();
    node().setActive(true);
  }
  return *this;
}

void Dialog::Close() {
  if (!CanClose()) return;
  onDialogClosed();
  Cancel();
}

void Dialog::Cancel() {
  if (!CanClose()) return;
  leaving_ = true;
  node().setTakesInput(false);
  if (playSound) GameManager::gameSound->Play("close");
  doAnimation ? AnimateOut() : GoAway();
}

void Dialog::GoAway() {
  // It stops showing first, so that an action may open the same dialog anew.
  if (destoryOnCancel) node().Destroy();
  onDialogCancel();
  if (destoryOnCancel) {
    GameManager::gameDialog->DestroyDialog(*this);
  } else {
    GameManager::gameDialog->DisPlayDialog(*this);
  }
  node().setActive(false);
}

void Dialog::AnimateIn() {
  if (bgImage) {
    bgImage->setColor(kit::kDim);
    Animate(*this, bgImage).Fade(0, 0.5f).From();
  }
  if (contentTransform) {
    contentTransform->setLocalScale(Vec3(1));
    Animate(*this, contentTransform).Scale(0, 0.25f).From().Ease(Ease::OutBack);
  }
}

void Dialog::AnimateOut() {
  constexpr float kFadeTime = 0.3f;
  leavingTween_ = Sequence(*this).Wait(kFadeTime).OnComplete([this] { GoAway(); });
  if (bgImage) {
    KillTweens(*bgImage);
    leavingTween_.Insert(0, Animate(*this, bgImage).Fade(0, kFadeTime));
  }
  if (contentTransform) {
    KillTweens(*contentTransform);
    leavingTween_.Insert(0, Animate(*this, contentTransform).Scale(0, 0.15f).Ease(Ease::InBack));
  }
}

Dialog& Dialog::OnClose(Action action) {
  onDialogClosed.Subscribe(std::move(action));
  return *this;
}

Dialog& Dialog::OnCancel(Action action) {
  onDialogCancel.Subscribe(std::move(action));
  return *this;
}

}  // namespace Lexivo
