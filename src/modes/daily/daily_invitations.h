#pragma once

#include "game/dialog/dialog.h"

namespace Lexivo {

// Points at the home scene's daily button, once, and lifts it above its dim. Using the button ends it.
class HomeDailyGuideDialog : public Dialog {
 public:
  Ref<Node> arrows;
  Ref<Node> spot;  // Follows the button, with what the dialog shows around it.

 private:
  void WhenStarted() override;
  void LiftTheDailyButton();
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
