#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/prelude.h"
#include "game/levels/game_level.h"

namespace Lexivo {

// Shows with a picture whether something is passed, current or locked. The sprites' names are literals.
class StatusMarker : public Component {
 public:
  StatusType type() const { return type_; }
  virtual void setType(StatusType type);

  Ref<Image> statusImage;
  std::string_view spriteUnlock;
  std::string_view spriteCurrnet;
  std::string_view spriteLock;

 private:
  StatusType type_ = StatusType::LOCK;
};

// A chapter's marker.
class SectionStatus : public StatusMarker {
 public:
  void SetProgress(int current, int count);

  Ref<Label> progressText;
};

// A level's marker.
class LevelStatus : public StatusMarker {
 public:
  void setType(StatusType type) override;

  Ref<Image> solvedImage;
};

}  // namespace Lexivo
