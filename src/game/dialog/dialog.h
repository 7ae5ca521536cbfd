#pragma once

#include "engine/input/pointer.h"
#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace engine {
class Graphic;
}

namespace Lexivo {

// The base of every dialog: a full-screen root, whose own image is the background, with the child "Content" or
// "FitPanel/Content". A subclass that overrides WhenCreated, WhenActivated or EachFrame calls the base's.
class Dialog : public Component, public PointerHandler {
 public:
  virtual bool IsOpened() const { return node().active() && !node().isDoomed(); }
  virtual Dialog& Open();
  // Runs onDialogClosed, then Cancel.
  virtual void Close();
  virtual void Cancel();
  // Showing, and not on its way out. Overrides of Close and Cancel test this before they act.
  bool CanClose() const { return IsOpened() && !leaving_; }
  // Cuts a running closing animation short.
  void FinishLeaving() { leavingTween_.Complete(); }

  // The actions last as long as the dialog, so they capture values, Refs or objects of the same scene.
  Dialog& OnClose(Action action);
  Dialog& OnCancel(Action action);

  void OnPointerDown(const PointerEvent& event) override;
  bool RespondsToTaps() const override { return cancelByClickBlank; }

  Event<> onDialogClosed;
  Event<> onDialogCancel;   // Whenever the dialog goes away.
  Action onBackBlankClick;  // Before a cancel by the back key or the background.
  bool destoryOnCancel = true;
  bool cancelByBack = true;
  bool cancelByClickBlank = false;
  bool playSound = true;
  bool doAnimation = false;

 protected:
  void WhenCreated() override;
  void WhenActivated() override;
  void EachFrame() override;

  // Either may be empty.
  Ref<Node> contentTransform;
  Ref<Graphic> bgImage;

 private:
  void Dismiss();
  void GoAway();
  void AnimateIn();
  void AnimateOut();

  bool leaving_ = false;
  Tween leavingTween_;
  std::int64_t shownInFrame_ = 0;
};

}  // namespace Lexivo
