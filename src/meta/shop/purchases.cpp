#include "meta/shop/purchases.h"

#include "framework/platform/ez_analytics.h"
#include "framework/platform/ez_device.h"
#include "game/managers.h"
#include "meta/coins/coin_reward.h"
#include "services/store/iap.h"

namespace Lexivo::Purchases {

bool Begin(const std::string& productId) {
  return EzNetwork::IsNetworkAvailable() && GameManager::iap->BuyProductID(productId);
}

void Deliver(int coins, bool removesAds) {
  if (removesAds) GameManager::playerData->setIsRemoveADS(true);
  GameManager::playerData->setIsBuyAnyItem(true);
  PayCoins({.amount = coins, .from = "iap", .layout = CoinLayoutType::LEFT_TEXT});
}

void ReportRevenue(const std::string& price, const std::string& from) {
  EzAnalytics::AFLogEvent(
      "act_buy_result_af",
      Bridge::TextMap{{"af_currency", "USD"}, {"af_revenue", price}, {"af_quantity", "1"}, {"af_from", from}});
}

void StopListening(const Component& seller) {
  if (!GameManager::iap) return;  // The game is shutting down.
  GameManager::iap->onPurchaseSuccess.Unsubscribe(seller);
  GameManager::iap->onPurchaseFailed.Unsubscribe(seller);
}

void ShowPrice(Label& label, const std::string& productId) {
  const Product* product = GameManager::iap->FindProduct(productId);
  if (product && !product->localizedPriceString.empty()) label.setText(product->localizedPriceString);
}

}  // namespace Lexivo::Purchases
