#pragma once

#include "game/dialog/dialog.h"

namespace Lexivo {

// Asks whether the player likes the level. Either answer only marks the level as evaluated.
class EvaluateDialog : public Dialog {
 public:
  void OnLikeClick() { Record(); }
  void OnDislikeClick() { Record(); }

 private:
  void Record();

  bool sending_ = false;
};

void BuildEvaluateDialog(Node& root);

}  // namespace Lexivo
