#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/scene/scenes.h"
#include "support/temp_dir.h"

namespace testing_support {

// A running engine with an empty scene, a simulated clock and a fresh data folder.
// A test fails on any error or exception line that it has not taken with TakeErrors.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  // Ends the application and starts it again with `options`, on the same data folder.
  void Relaunch();
  void Frames(int count = 1);
  void Wait(double seconds, int framesPerSecond = 60);
  std::vector<std::string> TakeErrors();

  TempDir dataDir;
  engine::LaunchOptions options;
  std::unique_ptr<engine::Application> app;

 private:
  std::mutex errorsMutex_;
  std::vector<std::string> errors_;
};

}  // namespace testing_support
