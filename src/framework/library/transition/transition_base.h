#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace BaseFramework {

// A full-screen transition: Enter covers the screen and Exit uncovers it.
class TransitionBase : public Component {
 public:
  using Callback = std::function<void(TransitionBase&)>;

  void WhenDestroyed() override {
    KillTween();
    onEnterCallback = onExitCallback = nullptr;
  }
  virtual void Enter() = 0;
  virtual void Exit() = 0;
  // Stops the running animation where it is, without its callback.
  void KillTween() { std::exchange(tweener_, {}).Kill(); }

  Callback onEnterCallback;
  Callback onExitCallback;

 protected:
  virtual void OnEnterComplete() { Call(onEnterCallback); }
  virtual void OnExitComplete() {}

  // By value, since a callback may replace itself.
  void Call(Callback callback) {
    if (callback) callback(*this);
  }

  Tween tweener_;
};

}  // namespace BaseFramework
