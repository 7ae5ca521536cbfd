#pragma once

#include <string>

#include "engine/ui/image.h"
#include "framework/prelude.h"

namespace Lexivo {

// The book that opens the quotes screen. It appears with the first collected verse, and glows while one is unread.
class WisdomButton : public Component {
 public:
  bool showEffect() const { return showEffect_; }
  void setShowEffect(bool show);

  Ref<Image> image;
  Ref<Node> light;
  std::string normalBookSprite;
  std::string lightBookSprite;
  // The book was tapped, and the curtain is about to close.
  Event<> onOpening;

 private:
  void WhenCreated() override;
  void EachFrame() override;
  void OnClick();

  bool showEffect_ = false;
};

// Beside the menu button, in the top right corner of a kit screen. The verse dialogs put a book of their own in the
// same place, above their dimming.
Piece<WisdomButton> AddWisdomButton(Node& screen);

}  // namespace Lexivo
