#pragma once

#include "engine/ui/button.h"
#include "game/dialog/dialog.h"

namespace Lexivo {

// Stands over a paused round. However it goes away, the round goes on or the scene is left.
class RoundPausedDialog : public Dialog {
 public:
  Ref<Button> resumeButton;
  Ref<Button> giveupButton;

 private:
  void WhenCreated() override;
  virtual void Resume() = 0;
  virtual void GiveUp() = 0;
};

}  // namespace Lexivo
