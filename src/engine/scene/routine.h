#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/event.h"

namespace engine {

class Component;

// What a routine can wait for, besides another Routine. A wait always lasts into a later step, even one of 0 s.
// To wait for a condition write `while (!done) co_await NextFrame();`.
struct Wait {
  enum class Kind { GameTime, EndOfFrame };
  Kind kind;
  double seconds;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const noexcept {}
};
inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
// Resumes once the frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }

// A coroutine that runs once given to Component::Start or awaited by another. It takes its arguments by value and is
// never a capturing lambda. g++ 12 destroys lambdas and braced temporaries inside a co_await expression twice: name
// them in a statement of their own first.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle done) const noexcept { return done.promise().caller; }
    void await_resume() const noexcept {}
  };
  struct promise_type {
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const noexcept { return !handle_; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_ && handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
  }

  Handle handle() const { return handle_; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// A started routine or a timed call. Safe to keep and to use after it has ended.
class Job {
 public:
  Job() = default;
  explicit Job(std::uint64_t id) : id_(id) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  std::uint64_t id_ = 0;
};

}  // namespace engine
