/*
 * Picks a marker's sprite by status, and adds a chapter's progress text or a level's solved
 * picture.
 */
#include "game/chapters/status_markers.h"

namespace Lexivo {

void StatusMarker::setType(StatusType type) {
  type_ = type;
  switch (type) {
    case StatusType::UNLOCK:
      return statusImage->setSprite(spriteUnlock);
    case StatusType::CURRENT:
      return statusImage->setSprite(spriteCurrnet);
    case StatusType::LOCK:
      return statusImage->setSprite(spriteLock);
  }
}

void SectionStatus::SetProgress(int current, int count) { progressText->setText(fmt::format("{}/{}", current, count)); }

void LevelStatus::setType(StatusType type) {
  StatusMarker::setType(type);
  // UNLOCK stands for a level already passed, so the current one shows no solved picture.
  solvedImage->setEnabled(type == StatusType::UNLOCK);
  if (type == StatusType::LOCK) statusImage->raycastTarget = false;
}

}  // namespace Lexivo
