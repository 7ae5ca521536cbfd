#pragma once

#include "framework/prelude.h"

namespace Lexivo {

// Opens the question whether the player likes the level.
class EvaluateButton : public Component {
 private:
  void WhenCreated() override;
};

// 120 across.
Piece<EvaluateButton> AddEvaluateButton(Node& parent);

}  // namespace Lexivo
