/*
 * Opens the shop from a button, unless a level has just been completed. The click is logged on the
 * home and game screens only, but the shop opens from other screens too.
 */
#include "meta/shop/shop_button.h"

#include "engine/ui/button.h"
#include "framework/platform/ez_analytics.h"
#include "game/managers.h"
#include "game/play/game_controller.h"
#include "modes/challenge/challenge_controller.h"

namespace Lexivo {
namespace {

// Either controller may be absent, and an absent one counts as not complete. With neither, as can
// be on the home screen, the shop opens.
bool LevelIsComplete() {
  const GameController* game = GameController::GetInstance();
  const ChallengeController* challenge = ChallengeController::GetInstance();
  return (game && game->isGameComplete) || (challenge && challenge->isGameComplete());
}

void OpenShop() {
  if (LevelIsComplete()) return;
  const std::string& scene = GameManager::gameScene->currentSceneName();
  if (scene == "Home" || scene == "Game") {
    EzAnalytics::LogEvent(scene == "Home" ? "scr_home" : "scr_game", "click_button_shop",
                          GameManager::gameLevel->CurLevelName());
  }
  GameManager::gameDialog->Open("ShopDialog");
}

}  // namespace

void ShopButton::WhenCreated() { node().Get<Button>()->onClick.Subscribe(*this, OpenShop); }

}  // namespace Lexivo
