#include "game/chapters/level_controller.h"

#include <algorithm>

#include "framework/platform/ez_analytics.h"
#include "game/chapters/scroll_view_location.h"
#include "game/managers.h"

namespace Lexivo {
namespace {

constexpr double kLayoutWait = 0.1;
// Long enough for the buttons of one row to go and those of another to come.
constexpr double kUnfoldTime = 0.35;

void GoBack() { GameManager::gameScene->LoadScene(GameManager::gameLevel->IsAllLevelPass() ? "Home" : "Game"); }

}  // namespace

void LevelController::DoAwake() {
  for (int section = 0; section < GameManager::gameLevel->GetCount(); ++section) {
    sectionItems.emplace_back(SectionItem::Create(*sectionParent, sectionItemPrefab, section));
  }
  EzAnalytics::LogEvent("scr_level_select", "show_page_chapter");
  After(kLayoutWait, [this] { ShowChapterBeingPlayed(); });
}

void LevelController::ShowChapterBeingPlayed() {
  if (sectionItems.empty()) return;
  for (const auto& row : sectionItems) values.push_back(ScrollValueOf(*scrollbar->view, row->node()));
  const int last = static_cast<int>(sectionItems.size()) - 1;
  const int section = std::clamp(GameManager::playerData->currentSectionIndex, 0, last);
  scrollbar->setValue(values[section]);
  OnSectionItemClick(*sectionItems[section]);
}

void LevelController::OnSectionItemClick(SectionItem& row) {
  const bool wasOpen = openScetionItem.get() == &row;
  if (openScetionItem) openScetionItem->OpenSwitch(false);
  openScetionItem = wasOpen ? nullptr : &row;
  keepingInView_.Stop();
  if (wasOpen) return;
  row.OpenSwitch(true);
  keepingInView_ = Start(KeepInView(row));
}

// A row that closes above this one would pull it off the screen, and one near the bottom would open out of sight.
Routine LevelController::KeepInView(Ref<SectionItem> row) {
  for (const double end = Clock::Time() + kUnfoldTime; Clock::Time() < end;) {
    co_await NextFrame();
    scrollbar->view->GlideTo(-row->node().anchoredPosition().y - scrollMargin);
  }
}

void LevelController::EachFrame() {
  if (GameManager::gameDialog->BackPressedOnScene()) GoBack();
}

void LevelController::OnHomeClick() {
  EzAnalytics::LogEvent("scr_level_select", "click_button_home");
  GameManager::gameScene->LoadScene("Home");
}

void LevelController::OnBackClick() {
  EzAnalytics::LogEvent("scr_level_select", "click_button_back");
  GoBack();
}

}  // namespace Lexivo
