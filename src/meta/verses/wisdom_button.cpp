/*
 * Runs the book button: its glow follows the unread flag, and a tap opens the quotes dialog
 * through the scene's transition.
 */
#include "meta/verses/wisdom_button.h"

#include "engine/ui/button.h"
#include "framework/platform/ez_analytics.h"
#include "game/home/home_controller.h"
#include "game/managers.h"

namespace Lexivo {

void WisdomButton::WhenCreated() {
  node().Get<Button>()->onClick.Subscribe(*this, [this] { OnClick(); });
  // A negative value means that no verse is collected yet.
  if (GameManager::playerData->lastCompleteWisdom() < 0) node().setActive(false);
}

void WisdomButton::EachFrame() { setShowEffect(GameManager::playerData->shouldShowWisdom()); }

void WisdomButton::setShowEffect(bool show) {
  // EachFrame calls this every frame, so the sprite and light are touched only on a change.
  if (showEffect_ == show) return;
  showEffect_ = show;
  image->setSprite(show ? lightBookSprite : normalBookSprite);
  light->setActive(show);
}

void WisdomButton::OnClick() {
  EzAnalytics::LogEvent(HomeController::GetInstance() ? "scr_home" : "scr_game", "click_button_quotes");
  onOpening();
  GameManager::gameScene->DoAnimation([] { GameManager::gameDialog->Open("WisdomDialog"); });
}

}  // namespace Lexivo
