#pragma once

#include <sys/mman.h>

#include <chrono>
#include <functional>
#include <new>
#include <string>
#include <type_traits>

namespace Lexivo {

inline constexpr char kKilled[] = "Killed";

// Runs `body` in a process of its own, so that a crash, a hang or a leak is told of with the launch that caused it.
// Empty when it ended in good order; otherwise what it threw, or the name of the signal that ended it.
std::string RunInChild(const std::function<void()>& body);

// Has the kernel end this process with SIGKILL, wherever it then is.
void KillThisProcessIn(std::chrono::microseconds delay);

// A value that a child writes and its parent reads, however the child ended.
template <class T>
requires std::is_trivially_copyable_v<T>
class Shared {
 public:
  Shared() {
    void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    value_ = new (memory) T();
  }
  ~Shared() { munmap(value_, sizeof(T)); }
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;

  T& operator*() const { return *value_; }
  T* operator->() const { return value_; }

 private:
  T* value_;
};

}  // namespace Lexivo
