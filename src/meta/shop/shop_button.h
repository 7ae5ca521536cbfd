#pragma once

#include "framework/prelude.h"

namespace Lexivo {

// Makes the Button on its node open the shop.
class ShopButton : public Component {
 private:
  void WhenCreated() override;
};

}  // namespace Lexivo
