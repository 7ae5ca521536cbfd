#pragma once

#include "game/dialog/dialog.h"

namespace Lexivo {

// Points at the home scene's daily button, once.
class HomeDailyGuideDialog : public Dialog {
 public:
  Ref<Node> arrows;

 private:
  void WhenStarted() override;
};

// Invites the player from a level into the daily puzzle.
class DailyHintsDialog : public Dialog {
 public:
  void OnAcceptClick();

 private:
  void WhenCreated() override;
};

void BuildHomeDailyGuideDialog(Node& root);
void BuildDailyHintsDialog(Node& root);

}  // namespace Lexivo
