/*
 * Gives every scene controller its entry check, its reaction to pausing and the daily lottery
 * offer. WhenCreated either runs the scene's DoAwake or abandons the scene for startSceneName, so
 * set-up placed in DoAwake can count on finishInited() unless the scene is the start scene itself.
 */
#include "game/scene/base_controller.h"

#include "game/managers.h"
#include "services/ads/game_ad_manager.h"

namespace Lexivo {

void BaseController::WhenCreated() {
  MonoSingleton::WhenCreated();
  if (GameManager::gameScene->currentSceneName() == startSceneName || GameManager::gameLevel->finishInited()) {
    return DoAwake();
  }
  Console::Info("Play game should start at [{}] scene", startSceneName);
  // These objects would otherwise outlive the scene change.
  for (const auto& object : playDestroyObjects) {
    if (object) object->InitiativeDestroy();
  }
  GameManager::gameScene->LoadScene(startSceneName);
}

void BaseController::WhenPaused(bool paused) {
  GameStatus& status = *GameManager::gameStatus;
  // The flag lasts through the pause and is cleared on return, but not while a full-screen ad is
  // showing.
  if (paused || !status.leaveAppAuto || GameAdManager::isFullSceneShowing()) return;
  Console::Info("leaveAppAuto changes to false");
  status.leaveAppAuto = false;
}

void BaseController::CheckShowDailyLottery(Action onComplete) {
  // Asking uses the day's offer up, and a dialog opened behind the closing curtain would go with this scene.
  const GameScene& scenes = *GameManager::gameScene;
  // LoadScene records the outgoing scene's name, so equal names during a load mean that scene is
  // still active.
  const bool isLeaving = scenes.loadingScene() && scenes.lastSceneName() == scenes.currentSceneName();
  if (!isLeaving && GameManager::gameStatus->ShouldShowDaliyLottery()) {
    GameManager::gameDialog->Open("DailyLotteryDialog", {}, std::move(onComplete));
  } else if (onComplete) {
    onComplete();
  }
}

}  // namespace Lexivo
