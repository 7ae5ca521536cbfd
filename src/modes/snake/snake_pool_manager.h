#pragma once

#include "framework/pool/mono_pool_manager.h"

namespace Lexivo::Snake {

// The base of all that the snake game pools: hidden while it is in its pool.
class PooledItem : public RecyclableItem {
 public:
  void OnReset() override;
  void OnRecycle() override;
  bool isInPool() const { return isInPool_; }

 private:
  bool isInPool_ = false;
};

// The snake scene's pool hub. See NamedPools for the naming rule.
class SnakePoolManager : public MonoSingleton<SnakePoolManager> {
 public:
  template <class T>
  T& Create(const Template<T>& from, int bufferSize) {
    T& item = *Ref<T>(pools_.Create(from, bufferSize));
    item.node().setName(from.name);
    return item;
  }

  // Makes sure that the template's pool holds `count` items.
  template <class T>
  void Fill(const Template<T>& from, int count, int bufferSize) {
    std::vector<Ref<PooledItem>> items;
    for (int i = 0; i < count; ++i) items.push_back(Create(from, bufferSize));
    for (const auto& item : items) Recycle(item, true);
  }

  // Does nothing for an item that is absent or already in its pool.
  void Recycle(Ref<PooledItem> item, bool setParentPool);

 private:
  NamedPools pools_;
};

}  // namespace Lexivo::Snake
