/*
 * Gives a scene its pool manager, and a game manager too when no instance exists yet.
 */
#include "app/scenes/scene_parts.h"

#include "framework/pool/mono_pool_manager.h"
#include "game/manager/game_manager.h"

namespace Lexivo {

void AddSceneBasics(Node& scene) {
  if (!GameManager::instance) BuildGameManager(scene.Child("GameManager"));
  BuildMonoPoolManager(scene.Child("MonoPoolManager"));
}

}  // namespace Lexivo
