/*
 * Fills the quotes screen from the player's progress. Creation adds the list items, the start sets
 * the counter and the bar, and Cancel leaves through the scene's transition. CollectedCount
 * supplies both the list and the figures, so they agree.
 */
#include "meta/verses/wisdom_dialog.h"

#include <algorithm>

#include "framework/platform/ez_analytics.h"
#include "game/managers.h"
#include "game/play/game_controller.h"
#include "meta/verses/game_wisdom.h"

namespace Lexivo {
namespace {

int CollectedCount() {
  // The stored value is the index of the last collected verse, or -1 for none. With 5 verses, a
  // stored 7 is cut to 4 and counts as 5.
  return std::clamp(GameManager::playerData->lastCompleteWisdom(), -1, GameManager::gameWisdom->GetCount() - 1) + 1;
}

}  // namespace

void WisdomDialog::WhenCreated() {
  Dialog::WhenCreated();
  PlayerData& player = *GameManager::playerData;
  // Opening the screen marks the verse as read, which ends the book's glow.
  player.setShouldShowWisdom(false);
  const int frontier = player.unlockSectionIndex();
  if (frontier != player.lastCompleteWisdom() && frontier < GameManager::gameWisdom->GetCount()) {
    WisdomItem::Create(*contentParent, wisdomItem, frontier);
  }
  for (int section = CollectedCount() - 1; section >= 0; --section) {
    WisdomItem::Create(*contentParent, wisdomItem, section);
  }
}

void WisdomDialog::WhenActivated() {
  Dialog::WhenActivated();
  EzAnalytics::LogEvent("scr_quotes", "show_from", GameController::GetInstance() ? "game" : "home");
}

void WisdomDialog::WhenStarted() {
  const int collected = CollectedCount();
  const int total = GameManager::gameWisdom->GetCount();
  // Keeps the divisions below from dividing by zero when no verses are loaded.
  const int divisor = std::max(total, 1);
  progressText->setText(fmt::format("{}/{}", collected, total));
  progressBar->UpdateProgress(static_cast<float>(collected) / static_cast<float>(divisor), 0, false);
  progressBar->SetTitleText(fmt::format("{}%", collected * 100 / divisor));
}

void WisdomDialog::Cancel() {
  if (!CanClose() || std::exchange(awaitingCurtain_, true)) return;
  EzAnalytics::LogEvent("scr_quotes", "click_button_back");
  GameManager::gameScene->DoAnimation([self = Ref(*this)] {
    // The dialog may be gone by the time the transition calls back, so the reference is tested
    // first.
    if (self) self->Dialog::Cancel();
  });
}

}  // namespace Lexivo
