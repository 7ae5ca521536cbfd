#pragma once

#include "framework/prelude.h"

namespace Lexivo {

// Shares a picture of the screen. It waits out of sight until the player is past the first level.
class ShareButton : public Component {
 public:
  Routine Sharing();

 private:
  void WhenCreated() override;
  void WhenActivated() override;
};

// Returns the place, 120 across, into which the button slides from the right: put it at the screen's right edge.
Node& AddShareButton(Node& screen);

}  // namespace Lexivo
