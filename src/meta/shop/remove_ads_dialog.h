#pragma once

#include "engine/ui/button.h"
#include "game/dialog/dialog.h"

namespace Lexivo {

// After an ad, points the way to the packs that remove them.
class RemoveADSDialog : public Dialog {
 public:
  void RemoveADS();

  Ref<Button> removeButton;
  Ref<Button> closeButton;

 private:
  void WhenActivated() override;
  void WhenStarted() override;
};

void BuildRemoveADSDialog(Node& root);

}  // namespace Lexivo
