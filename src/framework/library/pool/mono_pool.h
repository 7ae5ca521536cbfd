#pragma once

#include "framework/pool/pool_helper.h"

namespace BaseFramework {

// The inactive holder, kept across scenes, under which the component pools park their items.
class MonoPoolManager : public MonoSingleton<MonoPoolManager> {
 public:
  // The action is given the name of each scene that is unloaded.
  static Subscription Register(std::function<void(const std::string&)> action) {
    return Scenes::OnUnloaded().Subscribe(std::move(action));
  }
  static void UnRegister(Subscription action) { Scenes::OnUnloaded().Unsubscribe(action); }

  void OnSingletonInit() override {
    MonoSingleton::OnSingletonInit();
    node().setActive(false);
  }
};

// The one pool of a component type. Init gives it its creator. Items come out as they were parked, inactive.
template <class T>
class MonoPool : public Pool<T, Ref<T>>, public ISingleton {
 public:
  // Set up on first use, and again after Dispose.
  static MonoPool& instance() {
    if (!instance_->poolRootObj_) instance_->OnSingletonInit();
    return *instance_;
  }

  void OnSingletonInit() override {
    const auto hub = MonoPoolManager::instance();
    poolRootObj_ = (hub ? hub->node() : Scenes::KeptRoot()).Child(SingletonNodeName(typeid(*this))).Inactive();
  }
  void OnSingletonDestroy() override {
    if (poolRootObj_) poolRootObj_->Destroy();
    poolRootObj_ = nullptr;
  }
  void Dispose() override {
    Pool<T, Ref<T>>::Dispose();
    OnSingletonDestroy();
  }
  // An item that the full pool does not keep is destroyed, rather than left parked where nothing takes it again.
  bool Recycle(Ref<T> item) override {
    if (Pool<T, Ref<T>>::Recycle(item)) return true;
    if (item && !item->isRecycled()) item->node().Destroy();
    return false;
  }

 protected:
  bool CheckUseful(const Ref<T>& item) override { return item && !item->node().isDoomed(); }
  void OnItemRecycle(const Ref<T>& item) override { item->node().Inactive().SetParent(poolRootObj_.get()); }

 private:
  static inline Static<MonoPool> instance_;
  Ref<Node> poolRootObj_;
};

// The base of a pooled component type T.
template <class T>
class MonoRecycleItem : public Component, public IRecycleable {
 public:
  void OnCreate() override {}
  void OnReset() override {}
  void OnRecycle() override { node().setActive(false); }
  // Gives the item back to its pool.
  void Dispose() override { PoolHelper::Recycle(Ref<T>(static_cast<T*>(this))); }
};

}  // namespace BaseFramework
