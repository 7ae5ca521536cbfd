#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bridge/bridge.h"

namespace testing_support {

// Stands in for the phone until shutdown, and notes every call. Its threads run between frames, or in WaitUntilIdle.
// It has an activity with a UI thread, and the core classes. Unless told otherwise a static call answers null, a static
// field its own name, and an object's method the object itself, as a builder's does.
class BridgeRecorder {
 public:
  BridgeRecorder();
  ~BridgeRecorder();

  // From now on any method or field of this name answers `value`.
  void Answer(std::string method, engine::Bridge::Value value);

  // The method calls since the last Take whose class name holds `class_part`, as in
  // `Util.logEvent("won",{"level":"3"})`: the class without its package, and the arguments as JSON. Calls on the UI
  // thread start with "ui:", those on the background thread with "background:". Calls on the core classes and
  // runOnUiThread are left out.
  std::vector<std::string> Take(std::string_view class_part = "");

  // The arguments of the latest call of this method, taken or not. Throws when there was none.
  engine::Bridge::Args Last(std::string_view method) const;

 private:
  struct Notes;
  class AnyObject;
  std::shared_ptr<Notes> notes_;
};

}  // namespace testing_support
