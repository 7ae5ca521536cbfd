#pragma once

#include <any>
#include <memory>
#include <string>

namespace BaseFramework {

// A handle to something loaded. It tests false when nothing was, and once its bundle has been unloaded together with
// its objects; using it then throws.
template <class T>
class Asset {
 public:
  Asset() = default;
  explicit Asset(std::shared_ptr<std::any> object) : object_(std::move(object)) {}

  explicit operator bool() const { return std::any_cast<T>(object_.get()) != nullptr; }
  const T& operator*() const {
    if (!*this) throw std::bad_any_cast();
    return *std::any_cast<T>(object_.get());
  }
  const T* operator->() const { return &**this; }

 private:
  std::shared_ptr<std::any> object_;
};

}  // namespace BaseFramework
