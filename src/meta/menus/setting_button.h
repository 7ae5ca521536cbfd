#pragma once

#include "framework/prelude.h"

namespace Lexivo {

// Opens the menu of the scene that it is in: the level's or the home screen's.
class SettingButton : public Component {
 private:
  void WhenCreated() override;
};

// Already in the top right corner of a kit::Screen.
Piece<SettingButton> AddSettingButton(Node& screen);

}  // namespace Lexivo
