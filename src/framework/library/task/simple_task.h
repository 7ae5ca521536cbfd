#pragma once

#include "framework/task/task.h"

namespace BaseFramework {

// Starts, acts and finishes within Execute.
class SimpleTask : public Task<SimpleTask> {
 private:
  SimpleTask& ExecuteInternal() override {
    const auto keepAlive = shared_from_this();
    Start();
    Do();
    Finish();
    return *this;
  }
};

}  // namespace BaseFramework
