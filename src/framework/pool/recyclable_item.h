#pragma once

#include "framework/prelude.h"

namespace Lexivo {

class IRecyclable {
 public:
  // Once, right after the item was built from its template.
  virtual void OnInit() = 0;
  // The item is taken out of a pool again.
  virtual void OnReset() = 0;
  // The item is given back.
  virtual void OnRecycle() = 0;

 protected:
  ~IRecyclable() = default;
};

// The base of pooled widgets. The pools neither hide nor show an item: that is the business of its hooks.
class RecyclableItem : public Component, public IRecyclable {
 public:
  void OnInit() override {}
  void OnRecycle() override {}
  void OnReset() override {}
};

}  // namespace Lexivo
