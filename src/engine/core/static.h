#pragma once

#include <atomic>

namespace engine {

namespace detail {
// Makes `*slot` with `make` unless another thread has, and has `destroy` run on it at the next ResetStatics. Two
// threads that ask at once may both make one; the value of the first stands and the other is destroyed at once.
void* MakeStatic(std::atomic<void*>& slot, void* (*make)(), void (*destroy)(void*));
}  // namespace detail

// The one way to declare static state. The value is made on first use and destroyed when the application shuts down,
// so a second launch in the same process starts clean. Making it is thread-safe; using it is up to T.
//
//   static Static<std::vector<int>> scores;
//   scores->push_back(3);
template <class T>
class Static {
 public:
  constexpr Static() = default;
  Static(const Static&) = delete;

  T& operator*() {
    void* value = slot_.load(std::memory_order_acquire);
    if (!value) [[unlikely]] {
      value = detail::MakeStatic(slot_, &Make, &Destroy);
    }
    return *static_cast<T*>(value);
  }
  T* operator->() { return &**this; }

 private:
  static void* Make() { return new T(); }
  static void Destroy(void* value) { delete static_cast<T*>(value); }

  std::atomic<void*> slot_ = nullptr;
};

// Destroys every Static value, the newest first.
void ResetStatics();

}  // namespace engine
