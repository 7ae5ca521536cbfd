#pragma once

#include <string>
#include <unordered_map>

#include "framework/pool/ez_pool.h"
#include "framework/pool/recyclable_item.h"
#include "framework/singleton/singleton.h"

namespace Lexivo {

// One pool for each template name: what a pool hub is made of. An item finds its way back by its node's name up to the
// first "_", so callers rename it after Create to "Word" or "Word_LOVE", and template names hold no "_".
class NamedPools {
 public:
  // Null when the pool of that name holds another type.
  template <class T>
  T* Create(const Template<T>& from, int bufferSize) {
    auto pool = pools_.find(from.name);
    if (pool == pools_.end())
      pool = pools_.try_emplace(from.name, bufferSize, Template<RecyclableItem>{from.name, from.build}).first;
    return dynamic_cast<T*>(pool->second.New().get());
  }

  // Renames the item to its pool's name and gives it back. Without such a pool it only gets OnRecycle: false.
  bool Recycle(RecyclableItem& item);

 private:
  std::unordered_map<std::string, EzMonoPool<RecyclableItem>> pools_;
};

// The scene's pool hub: `MonoPoolManager::instance()->Create(wordTemplate, 10)`. See NamedPools for the naming rule.
class MonoPoolManager : public MonoSingleton<MonoPoolManager> {
 public:
  template <class T>
  T* Create(const Template<T>& from, int bufferSize) {
    return pools_.Create(from, bufferSize);
  }

  // Takes a pointer or a Ref, which may be empty, and returns it. With `isUi` a pooled item is parked under
  // "UIRecycle".
  template <class Pointer>
  Pointer Recycle(Pointer obj, bool isUi = true) {
    if (obj) TakeBack(*obj, isUi);
    return obj;
  }

  void WhenCreated() override;
  // A duplicate's end must not clear the registration, and the hub's own end empties it anyway.
  void WhenDestroyed() override {}

 private:
  void TakeBack(RecyclableItem& item, bool isUi);

  Ref<Node> uiParent_;
  NamedPools pools_;
};

// Takes an item from the scene's hub and puts it under `parent`, named `<template>` or `<template>_<detail>`.
template <class T>
T& TakeFromPool(Node& parent, const Template<T>& from, int bufferSize, std::string_view detail = {}) {
  T& item = *Ref<T>(MonoPoolManager::instance()->Create(from, bufferSize));
  item.node().setName(detail.empty() ? from.name : from.name + "_" + std::string(detail));
  item.node().SetParent(&parent);
  return item;
}

// Adds the hub to `root`, with an inactive "UIRecycle" that hides what is parked.
void BuildMonoPoolManager(Node& root);

}  // namespace Lexivo
