#pragma once

#include "framework/pool/recyclable_item.h"

namespace Lexivo {

// A pooled effect that gives itself back to the scene's hub a while after it becomes active.
class AutoDestroy : public RecyclableItem {
 public:
  static AutoDestroy& Create(Node& parent, const Template<AutoDestroy>& from, Action onDestroy = {});

  void WhenActivated() override;

  // Seconds of game time.
  float time = 0;
  // Called once when the time is up, and not at all if the node goes inactive first.
  Action onDestroy;

 private:
  Routine LiveOut();
};

}  // namespace Lexivo
