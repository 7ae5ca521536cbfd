#pragma once

#include "engine/ui/button.h"
#include "game/dialog/dialog.h"
#include "game/side_modes/modle_order.h"

namespace Lexivo {

// The menu of the side modes. The three buttons are siblings, which a layout places in their order.
class ModleDialog : public Dialog {
 public:
  void SortModle();
  void SortModle(ModleType type, int index);

  Ref<Button> closeButton;
  Ref<Button> challengeButton;
  Ref<Button> quizButton;
  Ref<Button> snakeButton;
  // Each covers a mode that is not open yet, and lets taps through to its button.
  Ref<Node> challengeMask;
  Ref<Node> quizMask;
  Ref<Node> snakeMask;

 private:
  void WhenCreated() override;
  void WhenActivated() override;
  void WhenStarted() override;
  Button& ButtonOf(ModleType type) const;
  Node& MaskOf(ModleType type) const;

  ModleOrder order_;
};

void BuildModleDialog(Node& root);

}  // namespace Lexivo
