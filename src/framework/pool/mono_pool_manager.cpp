/*
 * Sends returned items to the pool their node name points to, and keeps a single hub, whose
 * inactive child holds parked UI items.
 */
#include "framework/pool/mono_pool_manager.h"

namespace Lexivo {
namespace {
constexpr char kParkingName[] = "UIRecycle";
}

bool NamedPools::Recycle(RecyclableItem& item) {
  const std::string& name = item.node().name();
  // "Word_LOVE" looks up "Word"; without a "_" the whole name is used.
  const auto pool = pools_.find(name.substr(0, name.find('_')));
  if (pool == pools_.end()) {
    item.OnRecycle();
    return false;
  }
  item.node().setName(pool->first);
  pool->second.Recycle(item);
  return true;
}

void MonoPoolManager::WhenCreated() {
  // A second hub removes itself before it can register.
  if (instance() && instance().get() != this) return node().Destroy();
  MonoSingleton::WhenCreated();
  uiParent_ = node().Find(kParkingName);
}

void MonoPoolManager::TakeBack(RecyclableItem& item, bool isUi) {
  if (pools_.Recycle(item) && isUi) item.node().SetParent(uiParent_.get());
}

void BuildMonoPoolManager(Node& root) {
  root.Add<MonoPoolManager>();
  root.Child(kParkingName).Inactive();
}

}  // namespace Lexivo
