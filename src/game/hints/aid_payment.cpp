/*
 * Halves the configured hint cost by integer division while the half-price period runs, and opens
 * the shop when a charge fails.
 */
#include "game/hints/aid_payment.h"

#include "game/managers.h"

namespace Lexivo {

int HintPrice() { return GameManager::gameConfig->hintCost / (GameManager::playerData->IsHintCostHavle() ? 2 : 1); }

bool PayOrOpenShop(int price, std::string_view purpose) {
  if (GameManager::playerData->CostCoins(price, purpose)) return true;
  GameManager::gameDialog->Open("ShopDialog");
  return false;
}

}  // namespace Lexivo
