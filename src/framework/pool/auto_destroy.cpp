/*
 * Takes an effect from the hub's pool, starts a countdown when it becomes active, then runs the
 * callback and gives the effect back.
 */
#include "framework/pool/auto_destroy.h"

#include "framework/pool/mono_pool_manager.h"

namespace Lexivo {
namespace {
constexpr int kFirstCapacity = 5;
}

AutoDestroy& AutoDestroy::Create(Node& parent, const Template<AutoDestroy>& from, Action onDestroy) {
  const Ref<AutoDestroy> effect = MonoPoolManager::instance()->Create(from, kFirstCapacity);
  effect->node().setName(from.name);
  effect->node().SetParent(&parent);
  effect->onDestroy = std::move(onDestroy);
  return *effect;
}

void AutoDestroy::WhenActivated() { Start(LiveOut()); }

Routine AutoDestroy::LiveOut() {
  co_await Seconds(time);
  // The field is emptied before the call, so a reused effect can't run the same callback again.
  if (onDestroy) Guarded(std::exchange(onDestroy, nullptr));
  if (const auto hub = MonoPoolManager::instance()) hub->Recycle(this, true);
}

}  // namespace Lexivo
