#pragma once

#include <string>
#include <vector>

#include "framework/prelude.h"
#include "framework/singleton/dont_destroy_object.h"
#include "framework/singleton/singleton.h"

namespace Lexivo {

// The base of every scene's controller. A scene that is opened before the content is loaded goes back to loading.
class BaseController : public MonoSingleton<BaseController> {
 public:
  // Opens the daily reward when it is due; `onComplete` runs once that has gone, or at once.
  virtual void CheckShowDailyLottery(Action onComplete = {});

  std::string startSceneName = "Loading";
  std::vector<Ref<DontDestroyObject>> playDestroyObjects;

 protected:
  // For GetInstance: the active scene's controller if it is a T, otherwise null.
  template <class T>
  static T* InstanceAs() {
    return dynamic_cast<T*>(instance().get());
  }

  // The scene's own set-up.
  virtual void DoAwake() {}

  void WhenCreated() override;
  void WhenPaused(bool paused) override;
};

}  // namespace Lexivo
