#pragma once

#include <concepts>

#include "framework/pool/pool.h"

namespace BaseFramework {

// Users of the component forms below include framework/library/pool/mono_pool.h.
template <class T>
class MonoPool;

// Finds the pool of an item's type. The sizes and the creator count only the first time.
namespace PoolHelper {

template <class T>
std::shared_ptr<T> Create(int initPoolSize = 0, int maxPoolSize = 0) {
  return SimplePool<T>::instance().Init(initPoolSize, maxPoolSize).Create();
}
template <class T>
std::shared_ptr<T> Create(std::function<std::shared_ptr<T>()> createFunc, int initPoolSize = 0, int maxPoolSize = 0) {
  return SimplePool<T>::instance().Init(std::move(createFunc), initPoolSize, maxPoolSize).Create();
}
template <std::derived_from<Component> T>
Ref<T> Create(const Template<T>& from, int initPoolSize = 0, int maxPoolSize = 0) {
  return MonoPool<T>::instance().Init([from] { return Ref<T>(Instantiate(from)); }, initPoolSize, maxPoolSize).Create();
}

template <class T>
bool Recycle(std::shared_ptr<T> item) {
  return SimplePool<T>::instance().Recycle(std::move(item));
}
template <class T>
bool Recycle(Ref<T> item) {
  return MonoPool<T>::instance().Recycle(item);
}

}  // namespace PoolHelper

// The base of a plain pooled type T, whose objects are always held by a shared_ptr.
template <class T>
class SimpleRecycleItem : public IRecycleable, public std::enable_shared_from_this<T> {
 public:
  void OnCreate() override {}
  void OnRecycle() override {}
  void OnReset() override {}
  // Gives the item back to its pool.
  void Dispose() override { PoolHelper::Recycle(this->shared_from_this()); }
};

}  // namespace BaseFramework
