#pragma once

#include "engine/render/sprite.h"
#include "framework/prelude.h"

namespace BaseFramework::UI {

// Flips the Image of the Button on its node between two pictures at each click. The picture that shows at creation is
// the active one, whatever `isActive` says.
class TwoStatusButton : public Component {
 public:
  void WhenCreated() override;

  bool isActive = true;
  Sprite inactiveSprite;
};

}  // namespace BaseFramework::UI
