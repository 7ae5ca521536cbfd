#pragma once

#include "framework/prelude.h"
#include "kit/widgets.h"

namespace Lexivo {

enum class CounterUse {
  OpensShop,  // With a plus and a ShopButton.
  OwnAction,  // With a plus; the caller wires `button`.
  ShowsOnly,
};

// The live coin counter, in the top left corner of a kit::Screen, where the overlay's coins land.
kit::CoinCounterParts AddCoinCounter(Node& screen, CounterUse use = CounterUse::OpensShop);
// Makes any label on a dark ground show the balance.
void AddCoinText(Node& label);

}  // namespace Lexivo
