#pragma once

#include <functional>
#include <string>

#include "engine/input/pointer.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/prelude.h"

namespace BaseFramework::UI {

// The library's dialog base; the game's dialogs have their own. It opens by becoming active. Its template gives it a
// child "ContentPanel", directly or under "FitPanel", and may put a background image on its own node.
class Dialog : public Component, public PointerHandler {
 public:
  enum class DialogStatus { None, Init, Opening, Opened, Closing, Disable, Closed };
  using Callback = std::function<void(Dialog&)>;

  DialogStatus dialogStatus() const { return dialogStatus_; }
  const std::string& dialogName() const { return dialogName_; }
  virtual Dialog& SetDialogName(std::string name);
  // Lets touches pass through the whole dialog, including whatever is added to it later.
  virtual Dialog& SetIgnoreRaycaster(bool ignore);

  virtual Dialog& Open();
  // True only while it is opening, despite the name.
  virtual bool IsOpened() const;
  // Ignored unless it is fully open.
  virtual void Close();

  // The first three are forgotten when the dialog is deactivated.
  Dialog& OnOpend(Callback action);
  Dialog& OnClose(Callback action);
  Dialog& OnDisabled(Callback action);
  Dialog& OnDestroyed(Callback action);

  void WhenCreated() override;
  void WhenActivated() override;
  void EachFrame() override;
  void WhenDeactivated() override;
  void WhenDestroyed() override;
  void OnPointerDown(const PointerEvent& event) override;

  bool ignoreRaycaster = false;
  bool dontDestroyOnLoad = false;
  bool destroyOnClose = true;  // Otherwise closing only deactivates it.
  bool closeByBack = true;
  bool closeByClickBlank = false;
  bool playOpenSound = true;
  bool playCloseSound = true;
  bool playOpenAnimation = true;
  bool playCloseAnimation = false;
  // Seconds, for the animations of subclasses.
  float openAnimationTime = 0.5f;
  float closeAnimationTime = 0.25f;

 protected:
  Dialog() = default;

  virtual void OnBackClick() { Close(); }
  virtual void PlayOpenSound() {}
  virtual void PlayCloseSound() {}
  // The dialog takes over the tween's OnComplete.
  virtual Tween GetOpenAnimation() { return {}; }
  virtual Tween GetCloseAnimation() { return {}; }

  Ref<Node> fitTransform_;
  Ref<Node> contentTransform_;
  Ref<Image> bgImage_;

 private:
  void AfterAnimation(Tween animation, void (Dialog::*next)());
  void FinishOpening();
  void DoClose();

  DialogStatus dialogStatus_ = DialogStatus::None;
  std::string dialogName_;
  Tween animation_;
  Event<Dialog&> onOpened_, onClose_, onDisable_, onDestroy_;
};

}  // namespace BaseFramework::UI
