#include "support/engine_test.h"

#include <cmath>

namespace testing_support {

using namespace std::chrono;

EngineTest::EngineTest() {
  options.dataDir = dataDir.path();
  options.screenSize = {1080, 1920};
  options.seed = 1;
  options.simulatedNow = local_days(2026y / March / 5) + 10h;
  Relaunch();
}

EngineTest::~EngineTest() {
  app.reset();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "unexpected error lines";
}

void EngineTest::Relaunch() {
  app.reset();
  engine::Console::SetEnabled(false);
  engine::Console::Listen([this](const engine::ConsoleLine& line) {
    const std::lock_guard lock(errorsMutex_);
    if (line.severity >= engine::Severity::Error) errors_.push_back(line.text);
  });
  app = std::make_unique<engine::Application>(options);
}

void EngineTest::Frames(int count) { Wait(count / 60.0); }

void EngineTest::Wait(double seconds, int framesPerSecond) {
  for (auto left = std::lround(seconds * framesPerSecond); left > 0; --left) app->RunFrame(1.0 / framesPerSecond);
}

std::vector<std::string> EngineTest::TakeErrors() {
  const std::lock_guard lock(errorsMutex_);
  return std::exchange(errors_, {});
}

}  // namespace testing_support
