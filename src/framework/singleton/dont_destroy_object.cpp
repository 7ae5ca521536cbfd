#include "framework/singleton/dont_destroy_object.h"

#include <map>

namespace Lexivo {
namespace {
Static<std::map<std::string, Ref<DontDestroyObject>>> instanceMap;
}

void DontDestroyObject::WhenCreated() {
  if (hashName.empty()) hashName = node().name();
  Ref<DontDestroyObject>& registered = (*instanceMap)[hashName];
  if (registered && !useNew) return node().Destroy();
  if (registered) registered->node().Destroy();
  registered = this;
  node().KeepAcrossScenes();
}

void DontDestroyObject::InitiativeDestroy() {
  const auto entry = instanceMap->extract(hashName);
  if (entry && entry.mapped()) entry.mapped()->node().Destroy();
}

}  // namespace Lexivo
