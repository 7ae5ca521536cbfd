#pragma once

#include <string_view>

namespace Lexivo {

// What a hint costs now: half as much during a half-price period.
int HintPrice();
// Takes the coins for a hint or another aid. A player who is short of them pays nothing and is shown the shop: false.
bool PayOrOpenShop(int price, std::string_view purpose);

}  // namespace Lexivo
