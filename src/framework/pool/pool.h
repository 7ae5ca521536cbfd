#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/log/log.h"
#include "framework/singleton/framework_singleton.h"

// The framework's object pools. `Handle` is how an item is held: shared for a plain object, a Ref for a component.
// Main thread only.
namespace BaseFramework {

class IRecycleable : public virtual IDisposable {
 public:
  // True while the item lies in its pool.
  virtual bool isRecycled() const { return isRecycled_; }
  virtual void setIsRecycled(bool recycled) { isRecycled_ = recycled; }
  // Every time that it is handed out; after OnReset when it was used before.
  virtual void OnCreate() = 0;
  virtual void OnReset() = 0;
  virtual void OnRecycle() = 0;

 private:
  bool isRecycled_ = false;
};

template <class T, class Handle = std::shared_ptr<T>>
class ICreator {
 public:
  virtual ~ICreator() = default;
  virtual Handle Create() = 0;
};

template <class T, class Handle = std::shared_ptr<T>>
class SimpleCreator : public ICreator<T, Handle> {
 public:
  SimpleCreator() : SimpleCreator(MakeDefault) {}
  explicit SimpleCreator(std::function<Handle()> createFunc) : createFunc_(std::move(createFunc)) {}

  Handle Create() override { return createFunc_(); }

 private:
  static Handle MakeDefault() {
    if constexpr (std::is_same_v<Handle, std::shared_ptr<T>> && std::is_default_constructible_v<T>) {
      return std::make_shared<T>();
    } else {
      throw std::logic_error("the pool of " + TypeExtension::GetTypeName<T>() + " needs a creator");
    }
  }

  std::function<Handle()> createFunc_;
};

template <class T, class Handle = std::shared_ptr<T>>
class IPool : public virtual IDisposable {
 public:
  virtual Handle Create() = 0;
  // True when the pool keeps the item.
  virtual bool Recycle(Handle item) = 0;
};

template <class T, class Handle = std::shared_ptr<T>>
class Pool : public IPool<T, Handle> {
 public:
  // Only the first initialisation counts. A `maxPoolSize` of 0 or less is no limit.
  Pool& Init(int initPoolSize, int maxPoolSize) { return Init(nullptr, initPoolSize, maxPoolSize); }
  Pool& Init(std::function<Handle()> createFunc, int initPoolSize, int maxPoolSize) {
    if (creator_) return *this;
    using Creator = SimpleCreator<T, Handle>;
    creator_ = createFunc ? std::make_unique<Creator>(std::move(createFunc)) : std::make_unique<Creator>();
    maxPoolSize_ = maxPoolSize;
    if (initPoolSize > 0) cacheStack_.reserve(initPoolSize);
    return *this;
  }

  Handle Create() override {
    Init(0, 0);
    Handle item = TakeCached();
    if (item) {
      item->OnReset();
    } else {
      item = creator_->Create();
    }
    item->OnCreate();
    item->setIsRecycled(false);
    OnItemCreate(item);
    return item;
  }

  bool Recycle(Handle item) override {
    if (!item || item->isRecycled()) return false;
    OnItemRecycle(item);
    const bool kept = maxPoolSize_ <= 0 || std::ssize(cacheStack_) < maxPoolSize_;
    if (kept) item->setIsRecycled(true);
    item->OnRecycle();
    if (kept) cacheStack_.push_back(std::move(item));
    return kept;
  }

  void Dispose() override {
    for (const Handle& item : std::exchange(cacheStack_, {})) {
      if (item) item->Dispose();
    }
    creator_.reset();
    maxPoolSize_ = 0;
  }

 protected:
  Pool() = default;

  virtual bool CheckUseful(const Handle& item) { return static_cast<bool>(item); }
  virtual void OnItemCreate(const Handle&) {}
  virtual void OnItemRecycle(const Handle&) {}

 private:
  Handle TakeCached() {
    while (!cacheStack_.empty()) {
      Handle item = std::move(cacheStack_.back());
      cacheStack_.pop_back();
      if (CheckUseful(item)) return item;
      Log::W(this, "{0} pool have unusefulness data!", TypeExtension::GetTypeName<T>());
    }
    return nullptr;
  }

  std::vector<Handle> cacheStack_;
  std::unique_ptr<ICreator<T, Handle>> creator_;
  int maxPoolSize_ = 0;
};

// The one pool of a plain type. After Dispose it is as good as a new one.
template <class T>
class SimplePool : public Pool<T>, public ISingleton {
 public:
  static SimplePool& instance() { return *instance_; }

  void OnSingletonInit() override {}
  void OnSingletonDestroy() override { Pool<T>::Dispose(); }
  void Dispose() override { OnSingletonDestroy(); }

 private:
  static inline Static<SimplePool> instance_;
};

}  // namespace BaseFramework
