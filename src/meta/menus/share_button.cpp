/*
 * Slides the share button into view and, on a click, waits a moment before sharing a screenshot.
 */
#include "meta/menus/share_button.h"

#include "engine/ui/button.h"
#include "framework/share/ez_share.h"
#include "game/managers.h"

namespace Lexivo {
namespace {
constexpr float kSlideDelay = 1.5f;
constexpr float kSlideTime = 0.5f;
// Lets the button spring back before the picture is taken.
constexpr float kShareDelay = 0.35f;
}  // namespace

void ShareButton::WhenCreated() {
  node().Get<Button>()->onClick.Subscribe(*this, [this] { Start(Sharing()); });
}

void ShareButton::WhenActivated() {
  const PlayerData& player = *GameManager::playerData;
  // Checked on each activation, so a player who has since passed the first level gets the button
  // the next time it is activated.
  if (player.unlockSectionIndex() == 0 && player.unlockLevelIndex() == 0) return;
  Animate(*this).MoveX(0, kSlideTime).Delay(kSlideDelay);
}

Routine ShareButton::Sharing() {
  // Set before the wait, so that the flag is already up when sharing starts.
  GameManager::gameStatus->leaveAppAuto = true;
  co_await Seconds(kShareDelay);
  Start(EzShare::ShareScreenshot("", "", ""));
}

}  // namespace Lexivo
