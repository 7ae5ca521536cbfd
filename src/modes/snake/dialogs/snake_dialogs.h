#pragma once

#include "game/dialog/dialog.h"
#include "modes/common/round_offers.h"

namespace Lexivo::Snake {

// The end of a lost run: a replay for a video, or the way out.
class SnakeDefeatDialog : public Dialog {
 public:
  RetryOffer offer;

 private:
  void WhenCreated() override;
};

// However it goes away, the run goes on or the scene is left.
class SnakePausedDialog : public Dialog {
 public:
  Ref<Button> resumeButton;
  Ref<Button> giveupButton;

 private:
  void WhenCreated() override;
};

void BuildSnakeDefeatDialog(Node& root);
void BuildSnakePausedDialog(Node& root);

}  // namespace Lexivo::Snake
