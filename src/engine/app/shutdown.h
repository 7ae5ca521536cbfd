#pragma once

#include <functional>

namespace engine {

// For threads that must end while the engine's services are still there. Unlike Application::OnQuit, any thread may
// call it. `stop` runs on the main thread; when it is too late for that, the answer is false.
[[nodiscard]] bool BeforeShutdown(std::function<void()> stop);

// For the application.
void RunBeforeShutdown();

}  // namespace engine
