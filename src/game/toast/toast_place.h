#pragma once

#include "framework/prelude.h"

namespace Lexivo {

// Where the scene's toasts stand, when the middle of the screen is where the player is looking. Whatever else stands
// there in turns holds the place while it shows: holding it ends the toast that shows there (`taken`), and toasts
// asked for meanwhile wait until the last holder lets go (`freed`, a frame later, and never once the scene is gone).
class ToastPlace : public Component {
 public:
  bool isHeld() const { return holders_ > 0; }
  // Each Hold is matched by one Release.
  void Hold();
  void Release();

  Event<> taken;
  Event<> freed;

 private:
  int holders_ = 0;
};

}  // namespace Lexivo
