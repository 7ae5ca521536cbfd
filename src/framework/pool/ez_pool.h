#pragma once

#include <utility>
#include <vector>

#include "framework/prelude.h"

namespace Lexivo {

// A stack of free items, without a limit. An item is given back at most once for each time it was taken.
template <class T>
class EzPool {
 public:
  explicit EzPool(int bufferSize) { objStack_.reserve(bufferSize); }
  virtual ~EzPool() = default;

  // The item given back last, or a new one.
  virtual T New() {
    if (objStack_.empty()) return T();
    T item = std::move(objStack_.back());
    objStack_.pop_back();
    return item;
  }
  virtual void Recycle(T obj) { objStack_.push_back(std::move(obj)); }

 protected:
  std::vector<T> objStack_;
};

// The pool of one template's components, which stay owned by the scene.
template <class T>
class EzMonoPool : public EzPool<Ref<T>> {
 public:
  EzMonoPool(int bufferSize, Template<T> from) : EzPool<Ref<T>>(bufferSize), template_(std::move(from)) {}

  // A free item as it was left, or a fresh one at the top level of the scene.
  Ref<T> New() override {
    while (!this->objStack_.empty()) {
      const Ref<T> item = EzPool<Ref<T>>::New();
      if (!item || item->node().isDoomed()) continue;
      item->OnReset();
      return item;
    }
    T& fresh = Instantiate(template_);
    fresh.OnInit();
    return fresh;
  }

  void Recycle(Ref<T> obj) override {
    EzPool<Ref<T>>::Recycle(obj);
    obj->OnRecycle();
  }

 private:
  Template<T> template_;
};

}  // namespace Lexivo
