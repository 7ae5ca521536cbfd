/*
 * Keeps a slider, its two step buttons and its label together and passes changes on to one
 * handler. The buttons only move the slider, so dragging and stepping take the same path: the
 * slider's event, the virtual OnValueChange, then Announce. The coin variant announces an amount
 * in place of the slider's position.
 */
#include "meta/debug/slider_plus.h"

namespace Lexivo {

void SliderPlus::WhenCreated() {
  value_ = static_cast<int>(slider->value());
  slider->onValueChanged.Subscribe(*this, [this](float value) { OnValueChange(value); });
  buttonMinus->onClick.Subscribe(*this, [this] { slider->setValue(slider->value() - 1); });
  buttonAdd->onClick.Subscribe(*this, [this] { slider->setValue(slider->value() + 1); });
}

void SliderPlus::Init(int min, int max, Handler onValueChange, int value) {
  slider->setWholeNumbers(true);
  slider->SetRange(static_cast<float>(min), static_cast<float>(max));
  if (value != kKeepValue) {
    slider->setValue(static_cast<float>(value));
    text->setText(std::to_string(value));
  }
  // Assigned last, so that the moves above do not reach the new handler.
  onValueChange_ = std::move(onValueChange);
}

void SliderPlus::OnValueChange(float value) {
  value_ = static_cast<int>(value);
  Announce(value_);
}

void SliderPlus::Announce(int number) {
  if (onValueChange_) onValueChange_(number);
  text->setText(std::to_string(number));
}

void SliderPlusCoin::Init(Handler onValueChange, int coin) {
  constexpr int kMostDigits = 6;
  // A balance of 2500 has 4 digits, so the slider goes to step 4, which by itself stands for 1000.
  // This move can run OnValueChange, so the balance is set after it.
  Init(1, kMostDigits, std::move(onValueChange), Coin2Value(coin));
  // Until the slider is moved, it shows the real balance rather than its step.
  coin_ = coin;
  text->setText(std::to_string(coin));
}

void SliderPlusCoin::OnValueChange(float value) {
  value_ = static_cast<int>(value);
  coin_ = Value2Coin(value_);
  Announce(coin_);
}

int SliderPlusCoin::Coin2Value(int coin) {
  int digits = 0;
  for (; coin != 0; coin /= 10) ++digits;
  return digits;
}

int SliderPlusCoin::Value2Coin(int value) {
  int coin = 1;
  // Step 3 multiplies twice and gives 100; step 1 and anything lower give 1.
  for (; value > 1; --value) coin *= 10;
  return coin;
}

}  // namespace Lexivo
