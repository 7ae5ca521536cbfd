#include "framework/library/ui/dialog.h"

namespace BaseFramework::UI {

Dialog& Dialog::SetDialogName(std::string name) {
  dialogName_ = std::move(name);
  return *this;
}

Dialog& Dialog::SetIgnoreRaycaster(bool ignore) {
  ignoreRaycaster = ignore;
  node().setCatchesTouches(!ignore);
  return *this;
}

Dialog& Dialog::Open() {
  if (!IsOpened()) node().setActive(true);
  return *this;
}

bool Dialog::IsOpened() const { return dialogStatus_ == DialogStatus::Opening && node().active(); }

void Dialog::Close() {
  if (dialogStatus_ != DialogStatus::Opened) return;
  dialogStatus_ = DialogStatus::Closing;
  onClose_(*this);
  if (playCloseSound) PlayCloseSound();
  AfterAnimation(playCloseAnimation ? GetCloseAnimation() : Tween(), &Dialog::DoClose);
}

Dialog& Dialog::OnOpend(Callback action) { return onOpened_.Subscribe(std::move(action)), *this; }
Dialog& Dialog::OnClose(Callback action) { return onClose_.Subscribe(std::move(action)), *this; }
Dialog& Dialog::OnDisabled(Callback action) { return onDisable_.Subscribe(std::move(action)), *this; }
Dialog& Dialog::OnDestroyed(Callback action) { return onDestroy_.Subscribe(std::move(action)), *this; }

void Dialog::WhenCreated() {
  bgImage_ = node().Get<Image>();
  fitTransform_ = node().Find("FitPanel");
  contentTransform_ = node().Find("ContentPanel");
  if (!contentTransform_) contentTransform_ = node().Find("FitPanel/ContentPanel");
  node().MoveToFront();
  SetIgnoreRaycaster(ignoreRaycaster);
  if (dontDestroyOnLoad) node().KeepAcrossScenes();
  dialogStatus_ = DialogStatus::Init;
}

void Dialog::WhenActivated() {
  // A closing that was cut short must not end this opening.
  animation_.Kill();
  dialogStatus_ = DialogStatus::Opening;
  if (playOpenSound) PlayOpenSound();
  AfterAnimation(playOpenAnimation && contentTransform_ ? GetOpenAnimation() : Tween(), &Dialog::FinishOpening);
}

void Dialog::EachFrame() {
  if (closeByBack && Input::BackPressed()) OnBackClick();
}

void Dialog::WhenDeactivated() {
  // An opening that is cut short must not mark a hidden dialog as open later.
  if (dialogStatus_ == DialogStatus::Opening) animation_.Kill();
  dialogStatus_ = DialogStatus::Disable;
  onDisable_(*this);
  for (auto* event : {&onClose_, &onDisable_, &onOpened_}) event->Clear();
}

void Dialog::WhenDestroyed() {
  dialogStatus_ = DialogStatus::None;
  onDestroy_(*this);
  onDestroy_.Clear();
}

void Dialog::OnPointerDown(const PointerEvent& event) {
  if (!closeByClickBlank || event.hit.get() != &node() || dialogStatus_ != DialogStatus::Opened) return;
  // The press that closes a dialog is its alone: the scene beneath must not take it too.
  Input::ClaimTouch();
  Close();
}

void Dialog::AfterAnimation(Tween animation, void (Dialog::*next)()) {
  animation_ = animation;
  if (!animation.IsActive()) return (this->*next)();
  animation.OnComplete([self = Ref(*this), next] {
    if (self) (self.get()->*next)();
  });
}

void Dialog::FinishOpening() {
  onOpened_(*this);
  if (dialogStatus_ == DialogStatus::Opening) dialogStatus_ = DialogStatus::Opened;
}

void Dialog::DoClose() {
  destroyOnClose ? node().Destroy() : node().setActive(false);
  dialogStatus_ = DialogStatus::Closed;
}

}  // namespace BaseFramework::UI
