#pragma once

#include <functional>
#include <string>

#include "framework/singleton/framework_singleton.h"

namespace BaseFramework {

// Switches scenes behind a start action, a wait and a least duration. Times are seconds of real time.
class SceneHelper : public Singleton<SceneHelper> {
 public:
  // Calls `proceed` when the switch may go on.
  using WaitCallback = std::function<void(Action proceed)>;

  // Both do nothing while a load is under way. The actions and the wait may be empty.
  void LoadScene(const std::string& name, float minTime = 0, Action startAction = {}, Action endAction = {},
                 const WaitCallback& wait = {});
  void LoadScene(const std::string& name, float minTime, Action startAction, Action endAction, Routine wait);
  // The switch itself; `minTime` counts from `startTime`.
  void LoadScene(const std::string& name, double startTime, float minTime, Action startAction, Action endAction,
                 Routine wait);
  // Ends when the scene may become active, which it does before the next frame.
  Routine LoadSceneAsync(std::string name, double startTime, float minTime);

  // The scene that was active when the last switch began.
  const std::string& lastSceneName() const { return lastSceneName_; }
  const std::string& currentSceneName() const { return Scenes::ActiveName(); }

  // With the scene left and the scene entered.
  Event<const std::string&, const std::string&> beforeSceneChange, afterSceneChange;

 private:
  // Returns the start time.
  double Begin(const std::string& name);

  bool isLoading_ = false;
  std::string lastSceneName_;
};

// The base of a start screen that moves on after a while.
class Splash : public Component {
 public:
  void WhenStarted() override {
    After(time, [this] { Switch(); });
  }
  virtual void Switch() = 0;

  std::string targetScene = "Home";
  float time = 2;  // Seconds.
};

}  // namespace BaseFramework
