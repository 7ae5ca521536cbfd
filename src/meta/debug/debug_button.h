#pragma once

#include "framework/prelude.h"

namespace Lexivo {

// Opens the debug panel. It hides itself unless the configuration asks for it.
class DebugButton : public Component {
 private:
  void WhenStarted() override;
};

// 110 across.
Piece<DebugButton> AddDebugButton(Node& parent);

}  // namespace Lexivo
