#pragma once

#include "framework/prelude.h"

// The single-instance bases of the game's own classes. Main thread only.
namespace Lexivo {

// A component that is the one T from its creation to its destruction. Overrides of the two steps call these first.
template <class T>
class MonoSingleton : public Component {
 public:
  // Empty while there is none; nothing is made on access.
  static Ref<T> instance() { return instance_; }

  void WhenCreated() override { instance_ = static_cast<T*>(this); }
  // Clears the registration even when it is another component's.
  void WhenDestroyed() override { instance_ = nullptr; }

 private:
  static inline Ref<T> instance_;
};

// A plain object that is made on first use and lives until the application ends.
template <class T>
class Singleton {
 public:
  static T& instance() { return *instance_; }

 private:
  static inline Static<T> instance_;
};

}  // namespace Lexivo
