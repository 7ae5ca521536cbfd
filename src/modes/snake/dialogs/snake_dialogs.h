#pragma once

#include "game/dialog/dialog.h"
#include "modes/common/round_offers.h"
#include "modes/common/round_paused_dialog.h"

namespace Lexivo::Snake {

// The end of a lost run: a replay for a video, or the way out.
class SnakeDefeatDialog : public Dialog {
 public:
  RetryOffer offer;

 private:
  void WhenCreated() override;
};

class SnakePausedDialog : public RoundPausedDialog {
 private:
  void Resume() override;
  void GiveUp() override;
};

void BuildSnakeDefeatDialog(Node& root);
void BuildSnakePausedDialog(Node& root);

}  // namespace Lexivo::Snake
