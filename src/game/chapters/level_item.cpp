/*
 * Makes a level's button, dresses it by the player's progress, and on a click stores the chosen
 * level in the player data before loading the game scene.
 */
#include "game/chapters/level_item.h"

#include "engine/ui/button.h"
#include "framework/platform/ez_analytics.h"
#include "game/managers.h"

namespace Lexivo {

LevelItem& LevelItem::Create(Node& parent, const Template<LevelItem>& from, int index, int sectionIndex) {
  LevelItem& item = Instantiate(from, &parent);
  item.node().setName(fmt::format("{}_{}", from.name, index + 1));
  // Must come before setIndex, which reads it to look up the level's status.
  item.sectionIndex = sectionIndex;
  item.setIndex(index);
  return item;
}

void LevelItem::WhenCreated() {
  node().Get<Button>()->onClick.Subscribe(*this, [this] { Play(); });
}

void LevelItem::setIndex(int index) {
  index_ = index;
  titleText->setText(fmt::format("Level {}", index + 1));
  levelStatus->setType(GameManager::gameLevel->GetStatusType(sectionIndex, index));
  // Only the locked look is applied here; nothing restores the template's colours, so an item is
  // not meant to go from locked to open.
  if (levelStatus->type() != StatusType::LOCK) return;
  node().Get<Button>()->setInteractable(false);
  bgImage->setColor(lockColor);
  titleText->setColor(lockTitleColor);
  titleText->outline.color = Color{};
}

void LevelItem::Play() const {
  GameManager::gameSound->PlayButton();
  GameManager::playerData->currentSectionIndex = sectionIndex;
  GameManager::playerData->currentLevelIndex = index_;
  EzAnalytics::LogEvent("scr_level_select", "click_button_chapter", fmt::format("{}-{}", sectionIndex + 1, index_ + 1));
  GameManager::gameScene->LoadScene("Game");
}

}  // namespace Lexivo
