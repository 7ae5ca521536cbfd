#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

class Object;

// Names one object for as long as it lives, and nothing afterwards. Main thread only.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
};

namespace detail {
struct Slot {
  Object* object;
  std::uint32_t generation;
};
extern Slot* slots;
// Set while a subtree is being copied, so that references inside it follow to the copies.
extern ObjectId (*redirect)(ObjectId);

inline Object* Resolve(ObjectId id) {
  const Slot& slot = slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}
ObjectId ReserveId();
[[noreturn]] void ThrowEmptyRef();
}  // namespace detail

// Anything that a Ref can point to: nodes and components.
class Object {
 public:
  Object();
  Object(const Object& original);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId id() const { return id_; }

 private:
  ObjectId id_;
};

// A weak reference. It tests false once its target is destroyed, and using it then throws.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T& target) : id_(target.id()) {}
  Ref(T* target) : id_(target ? target->id() : ObjectId{}) {}
  Ref(const Ref& other) noexcept : id_(detail::redirect ? detail::redirect(other.id_) : other.id_) {}
  // A move is no copy: a vector that grows while a subtree is being copied keeps its targets.
  Ref(Ref&& other) noexcept = default;
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : id_(other.id()) {}
  Ref& operator=(const Ref&) = default;
  Ref& operator=(Ref&&) noexcept = default;

  T* get() const { return static_cast<T*>(detail::Resolve(id_)); }
  T& operator*() const {
    T* target = get();
    if (!target) [[unlikely]]
      detail::ThrowEmptyRef();
    return *target;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return detail::Resolve(id_) != nullptr; }
  bool operator==(const Ref& other) const { return detail::Resolve(id_) == detail::Resolve(other.id_); }
  ObjectId id() const { return id_; }

 private:
  ObjectId id_;
};

}  // namespace engine
