#pragma once

#include "framework/prelude.h"

namespace Lexivo {

// Gives the button on its node the standard click. The kit's buttons have it already, unless they are made silent.
class PlayButtonSound : public Component {
 public:
  void Play();

 private:
  void WhenCreated() override;
};

}  // namespace Lexivo
