#pragma once

#include "game/dialog/dialog.h"

namespace Lexivo {

// Points out the wheel's two corner buttons on the third level. Using either of them ends it.
class HintClickGuideDialog : public Dialog {
 public:
  // Puts the buttons back among the scene's own things.
  static void SetHintOrderNormal();

 private:
  void WhenStarted() override;
};

void BuildHintClickGuideDialog(Node& root);

}  // namespace Lexivo
