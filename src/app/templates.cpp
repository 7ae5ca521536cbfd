#include "app/templates.h"

#include "engine/scene/scenes.h"
#include "framework/prelude.h"

namespace Lexivo {
namespace {

[[maybe_unused]] void RegisterDialog(const std::string& name, Builder build) {
  Templates::Register("Prefabs/Dialog/" + name, std::move(build));
}

void RegisterScenes() {
  // The main road.
  Scenes::Register("Splash", [](Node&) {});

  // The side modes.
}

void RegisterDialogs() {
  // The main road.

  // Around the levels.

  // The side modes.
}

}  // namespace

void RegisterTemplates() {
  RegisterScenes();
  RegisterDialogs();
}

}  // namespace Lexivo
