/*
 * Makes a chapter's row together with its hidden level buttons, and shows or hides those one after
 * another. A click goes to LevelController, which decides which row is open and calls OpenSwitch
 * back.
 */
#include "game/chapters/section_item.h"

#include "engine/ui/button.h"
#include "game/chapters/level_controller.h"
#include "game/managers.h"

namespace Lexivo {

SectionItem& SectionItem::Create(Node& parent, const Template<SectionItem>& from, int index) {
  SectionItem& row = Instantiate(from, &parent);
  row.node().setName(fmt::format("{}_{}", from.name, index + 1));
  row.setIndex(index);
  return row;
}

void SectionItem::WhenCreated() {
  node().Get<Button>()->onClick.Subscribe(*this, [this] {
    GameManager::gameSound->PlayButton();
    LevelController::GetInstance()->OnSectionItemClick(*this);
  });
}

void SectionItem::setIndex(int index) {
  index_ = index;
  titleText->setText(fmt::format("Chapter {}", index + 1));
  const StatusType status = GameManager::gameLevel->GetStatusType(index);
  sectionStatus->setType(status);
  if (status == StatusType::LOCK) {
    node().Get<Button>()->setInteractable(false);
    // A locked chapter gets no level buttons, so levelItems stays empty and OpenSwitch has nothing
    // to show.
    return bgImage->setColor(lockColor);
  }
  const int count = GameManager::gameLevel->GetCount(index);
  if (status == StatusType::CURRENT) sectionStatus->SetProgress(GameManager::playerData->unlockLevelIndex(), count);
  for (int level = 0; level < count; ++level) {
    // The buttons join the row's own parent, so they follow this row only if no later row exists
    // yet.
    LevelItem& item = LevelItem::Create(*node().parent(), levelItemPrefab, level, index);
    item.node().setActive(false);
    levelItems.emplace_back(item);
  }
}

void SectionItem::OpenSwitch(bool isOpen) {
  opened_ = isOpen;
  // Drops switches still waiting from the last call, which could otherwise hide a button after a
  // quick reopening.
  CancelTimedCalls();
  // The third button, index 2, switches after 0.03 seconds.
  for (const auto& item : levelItems) UpdateActive(*item, isOpen, static_cast<float>(item->index()) * kStagger);
}

void SectionItem::UpdateActive(LevelItem& item, bool active, float delay) {
  After(delay, [button = Ref(item.node()), active] {
    if (button) button->setActive(active);
  });
}

}  // namespace Lexivo
