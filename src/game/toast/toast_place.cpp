#include "game/toast/toast_place.h"

namespace Lexivo {

void ToastPlace::Hold() {
  ++holders_;
  taken();
}

void ToastPlace::Release() {
  if (holders_ == 0 || --holders_ > 0 || !isLive()) return;
  // A holder may let go as the scene ends; the call then ends with the place.
  After(0, [this] {
    if (!isHeld()) freed();
  });
}

}  // namespace Lexivo
