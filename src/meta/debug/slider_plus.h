#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/prelude.h"

namespace Lexivo {

// A slider of whole numbers, with minus and plus buttons and a label.
class SliderPlus : public Component {
 public:
  using Handler = std::function<void(int)>;
  static constexpr int kKeepValue = -1;

  // What this changes is still reported to the previous handler.
  virtual void Init(int min, int max, Handler onValueChange, int value = kKeepValue);
  virtual void OnValueChange(float value);
  int value() const { return value_; }

  Ref<Label> text;
  Ref<Slider> slider;
  Ref<Button> buttonMinus;
  Ref<Button> buttonAdd;

 protected:
  void WhenCreated() override;
  // Tells the handler and the label.
  void Announce(int number);

  int value_ = 0;

 private:
  Handler onValueChange_;
};

// Its steps are the powers of ten from 1 to 100000.
class SliderPlusCoin : public SliderPlus {
 public:
  using SliderPlus::Init;
  void Init(Handler onValueChange, int coin);
  void OnValueChange(float value) override;
  int coin() const { return coin_; }

  // The number of digits; 0 for 0.
  static int Coin2Value(int coin);
  // The smallest amount of so many digits.
  static int Value2Coin(int value);

 private:
  int coin_ = 0;
};

}  // namespace Lexivo
