#pragma once

#include <string>

#include "engine/ui/image.h"
#include "framework/prelude.h"

namespace Lexivo {

// Swaps the Image on its node between two pictures. The template starts it with the one for on.
class ImageSwitch : public Component {
 public:
  bool isOn() const { return isOn_; }
  void setIsOn(bool on);

  std::string onSprite;
  std::string offSprite;

 private:
  bool isOn_ = true;
};

// A track, the Image on its node, that shows its child "OnDot" or "OffDot".
class DotSwitch : public Component {
 public:
  bool isOpen() const { return isOn_; }
  void setIsOpen(bool open);
  void UpdateUI();

  Color onBgColor;
  Color offBgColor;

 private:
  void WhenCreated() override { UpdateUI(); }

  bool isOn_ = false;
};

// 180 by 96.
Piece<DotSwitch> AddDotSwitch(Node& parent);

}  // namespace Lexivo
