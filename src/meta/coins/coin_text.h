#pragma once

#include "engine/ui/label.h"
#include "framework/prelude.h"

namespace Lexivo {

// Makes the label on its node show the player's balance, counting up or down to each new one.
class CoinText : public Component {
 public:
  void WhenCreated() override { coinText_ = node().Get<Label>(); }
  void WhenActivated() override;
  void EachFrame() override;

  Color colorNormal = Color::Hex(0xFFDA52);
  Color colorInsufficient = Color::Hex(0xFF0000);

 private:
  void Show(int value);
  void UpdateColor();

  Ref<Label> coinText_;
  int oldValue_ = 0;
};

}  // namespace Lexivo
