#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/prelude.h"

namespace Lexivo {

// An empty entry waits one frame.
using Yields = std::vector<std::optional<Wait>>;

// Without a host these do nothing. The job is not running when no routine was started.
namespace CoroutineExtension {

// Calls the action after that much game time; for 0 or less, at once.
Job WaitDoAction(Ref<Component> behaviour, Action action, float seconds);
Job DoYields(Ref<Component> behaviour, Yields yields);

}  // namespace CoroutineExtension

// One runner of routines that survives scene switches.
class EzCoroutine : public Component {
 public:
  // Made whenever there is none.
  static EzCoroutine& instance();

  static Job Start(Routine routine);
  // Takes the handle() that a routine had when it was started.
  static void Stop(Routine::Handle routine);
  static void Stop(Job handle) { handle.Stop(); }
  static void StopAll();
  static Job WaitDoAction(Action action, float seconds);
  static Job DoYields(Yields yields);

  void WhenCreated() override;

 private:
  std::map<Routine::Handle, Job> started_;
};

}  // namespace Lexivo
