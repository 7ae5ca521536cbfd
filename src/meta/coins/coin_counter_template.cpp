#include "meta/coins/coin_counter.h"

#include "meta/coins/coin_text.h"
#include "meta/shop/shop_button.h"

namespace Lexivo {

kit::CoinCounterParts AddCoinCounter(Node& screen, CounterUse use) {
  kit::CoinCounterParts counter = kit::CoinCounter(screen);
  AddCoinText(counter.amount);
  if (use == CounterUse::OpensShop) counter.node().Add<ShopButton>();
  if (use == CounterUse::ShowsOnly) {
    counter.button->setEnabled(false);
    counter.plus.Inactive();
    // Opaque, for it may lie over a dimmed scene's own counter.
    kit::Picture(*counter.button->face, "pill", kit::kNight).Stretch(26, 13, 0, 13).node().setSiblingIndex(0);
    counter.amount.Stretch(102, 20, 30, 20);
  }
  return counter;
}

void AddCoinText(Node& label) {
  // Pure red is hard to read on the dark pill.
  label.Add<CoinText>().colorInsufficient = Color::Hex(0xFF6B5E);
}

}  // namespace Lexivo
