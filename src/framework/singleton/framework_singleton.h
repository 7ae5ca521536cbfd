#pragma once

#include <memory>
#include <utility>

#include "engine/scene/scenes.h"
#include "framework/prelude.h"
#include "framework/singleton/disposable.h"
#include "framework/text/type_extension.h"

// The single-instance bases of the framework's services. Main thread only.
namespace BaseFramework {

class ISingleton : public virtual IDisposable {
 public:
  virtual void OnSingletonInit() = 0;
  virtual void OnSingletonDestroy() = 0;
};

// The name of the node that is made for a singleton of this type.
inline std::string SingletonNodeName(const std::type_info& type) {
  return TypeExtension::ReadableName(type) + "_Singleton";
}

// A component that survives scene switches and tolerates no duplicate. A T may name its node with a `kNodeName`.
template <class T, class Base = Component>
class MonoSingleton : public Base, public ISingleton {
 public:
  // The first read finds or makes it. Once destroyed it stays empty until another T is created.
  static Ref<T> instance() {
    if (!std::exchange(handler_->initialised, true)) FindOrMake();
    return handler_->instance;
  }

  void WhenCreated() override {
    if (!instance()) Register(static_cast<T&>(*this));
    if (!IsInstance()) this->node().Destroy();
  }
  void Dispose() override { this->node().Destroy(); }
  void WhenDestroyed() override {
    Base::WhenDestroyed();
    if (!IsInstance()) return;
    OnSingletonDestroy();
    handler_->instance = nullptr;
  }
  void OnSingletonInit() override { this->node().KeepAcrossScenes(); }
  void OnSingletonDestroy() override {}

 private:
  struct SingletonHandler {
    bool initialised = false;
    Ref<T> instance;
  };

  static std::string NodeName() {
    if constexpr (requires { T::kNodeName; }) return T::kNodeName;
    return SingletonNodeName(typeid(T));
  }
  static void FindOrMake() {
    T* found = Scenes::Find<T>();
    if (!found) found = Build(NodeName(), [](Node& root) { root.Add<T>(); }).template Get<T>();
    if (!handler_->instance) Register(*found);
  }
  static void Register(T& component) {
    handler_->instance = component;
    component.OnSingletonInit();
  }
  bool IsInstance() const { return handler_->instance.get() == this; }

  static inline Static<SingletonHandler> handler_;
};

// A plain object that is made on first use.
template <class T>
class Singleton : public ISingleton {
 public:
  // Null from Dispose to the end of the run.
  static T* instance() {
    if (!handler_->owned) {
      handler_->owned = std::make_unique<T>();
      handler_->owned->OnSingletonInit();
    }
    return handler_->disposed ? nullptr : handler_->owned.get();
  }

  void Dispose() override {
    OnSingletonDestroy();
    handler_->disposed = true;
  }
  void OnSingletonInit() override {}
  void OnSingletonDestroy() override {}

 private:
  // A disposed object stays in memory until shutdown, because its callers may still be inside it.
  struct SingletonHandler {
    std::unique_ptr<T> owned;
    bool disposed = false;
  };
  static inline Static<SingletonHandler> handler_;
};

}  // namespace BaseFramework
