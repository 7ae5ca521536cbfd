/*
 * Changes scenes and runs actions behind two groups of sliding panels. LoadScene records the
 * outgoing scene, then loads directly or starts LoadBehindCurtain, which closes the panels, holds
 * back activation and opens them again. DoAnimation shares the same panels, and loadingScene_
 * decides which of the two opens them.
 */
#include "game/scene/game_scene.h"

#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"

namespace Lexivo {
namespace {

// In seconds. No panel takes longer than the curtain stays closed.
constexpr float kQuickestPanel = 0.5f;
constexpr float kCurtainTime = 1;

}  // namespace

const std::string& GameScene::currentSceneName() const { return Scenes::ActiveName(); }

void GameScene::LoadScene(const std::string& name, bool useLoadingScreen, bool /*isHomeToGame*/) {
  // A second request would overwrite lastSceneName_ and start a rival load.
  if (loadingScene_) return;
  lastSceneName_ = currentSceneName();
  if (!useLoadingScreen) return Scenes::Load(name);
  Start(LoadBehindCurtain(name));
}

Routine GameScene::LoadBehindCurtain(std::string name) {
  const double start = Clock::RealTime();
  DoClose();
  loadingScene_ = true;
  const auto load = Scenes::LoadAsync(name, false);
  while (!load->isDone) {
    // Both conditions must hold: a scene ready after 0.3 s still waits until 1 s has passed, while
    // one ready after 2.5 s is let in at the next check.
    if (load->progress >= SceneLoad::kReadyProgress && Clock::RealTime() - start > kCurtainTime) {
      load->allowActivation = true;
    }
    co_await NextFrame();
  }
  loadingScene_ = false;
  DoOpen();
}

void GameScene::DoAnimation(Action closeFinishAction) {
  DoClose();
  After(kCurtainTime, [this, action = std::move(closeFinishAction)] {
    if (action) Guarded(action);
    // If a load is running by now, LoadBehindCurtain opens the curtain when it ends.
    if (!loadingScene_) DoOpen();
  });
}

void GameScene::DoClose() {
  blocker->setActive(true);
  const auto close = [this](Node& panel, const Node& rest) {
    // A panel that is still on its way out turns round where it is.
    if (!panel.active()) panel.setWorldPosition({rest.worldPosition().x, panel.worldPosition().y, 0});
    panel.setActive(true);
    Slide(panel, 0, false);
  };
  for (const auto& panel : lefts) close(*panel, *leftPosition);
  for (const auto& panel : rights) close(*panel, *rightPosition);
}

void GameScene::DoOpen() {
  blocker->setActive(false);
  for (const auto& panel : lefts) Slide(*panel, leftPosition->worldPosition().x, true);
  for (const auto& panel : rights) Slide(*panel, rightPosition->worldPosition().x, true);
}

void GameScene::Slide(Node& panel, float worldX, bool hideAtEnd) {
  // The completion of an interrupted opening slide would otherwise hide a panel that is closing
  // again.
  KillTweens(panel);
  Animate(*this, panel)
      .MoveWorld({worldX, panel.worldPosition().y, 0}, Random::Float(kQuickestPanel, kCurtainTime))
      .OnComplete([&panel, hideAtEnd] { panel.setActive(!hideAtEnd); });
}

}  // namespace Lexivo
