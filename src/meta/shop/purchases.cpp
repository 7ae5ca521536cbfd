/*
 * The steps that the selling dialogs share, from starting a purchase to handing over the goods. A
 * seller calls `Begin` and, if that fails, may offer a retry; the outcome arrives later through
 * the store's events, and success leads to `Deliver`. What a product buys is looked up in the
 * catalogue by its id, so the dialogs and the path for unclaimed purchases give the same goods.
 */
#include "meta/shop/purchases.h"

#include "framework/platform/ez_analytics.h"
#include "framework/platform/ez_device.h"
#include "game/loading/game_asset.h"
#include "game/managers.h"
#include "meta/coins/coin_reward.h"
#include "meta/shop/net_error_dialog.h"
#include "meta/shop/shop_dialog.h"
#include "meta/wheels/turn_table_dialog.h"
#include "services/ads/game_ad_manager.h"
#include "services/store/iap.h"

namespace Lexivo::Purchases {
namespace {

// In the words of the dialog that sells the product. A shop that has gone no longer knows whether the remove-ads
// offer opened it: cancelling it forgets that.
void ReportSale(const Product& product, const Goods& goods) {
  switch (goods.seller) {
    case Seller::Shop:
      return ShopDialog::ReportSale(product, false);
    case Seller::Wheel:
      return TurnTableDialog::ReportSale(product);
    case Seller::OneTimeOffer:
      return;  // It tells nothing.
  }
}

}  // namespace

bool Begin(const std::string& productId) {
  // The store is not asked at all while the device is offline. True means only that the purchase
  // has begun, not that it is paid.
  return EzNetwork::IsNetworkAvailable() && GameManager::iap->BuyProductID(productId);
}

void OfferRetry(const Component& seller, Action onRetry, Action onGiveUp) {
  // Wraps an action so that it runs only while the seller exists. The error dialog can outlast the
  // seller, and the actions would then reach into a component that is gone.
  const auto whileSellerLives = [seller = Ref<const Component>(seller)](Action action) {
    return [seller, action = std::move(action)] {
      if (seller) action();
    };
  };
  GameManager::gameDialog->Open<NetErrorDialog>("NetErrorDialog")
      ->SetAction(whileSellerLives(std::move(onRetry)), whileSellerLives(std::move(onGiveUp)));
}

void Deliver(std::string_view productId, Vec2 coinStart, CoinLayoutType layout) {
  const Goods* goods = GoodsOf(productId);
  // An unknown id changes nothing: no flags are set and no coins are paid.
  if (!goods) return Console::Error("A purchase of {}, which the game does not sell, bought nothing", productId);
  // The flag is stored and a banner already on screen is closed too. The pack of 1340 coins does
  // this, the one of 760 does not.
  if (goods->removesAds) {
    GameManager::playerData->setIsRemoveADS(true);
    GameAdManager::CloseBannerAd(GameAdID::BannerID);
  }
  GameManager::playerData->setIsBuyAnyItem(true);
  PayCoins({.amount = goods->coins, .from = std::string(goods->from), .start = coinStart, .layout = layout});
}

bool DeliverUnclaimed(const Product& product) {
  // Not behind the curtain, nor before the sounds of landing coins are loaded.
  const GameScene& scene = *GameManager::gameScene;
  // False leaves the purchase untouched, so the caller can try again later without paying twice.
  if (!GameManager::gameAsset->isLoaded() || scene.loadingScene() || scene.currentSceneName() == "Loading") {
    return false;
  }
  Deliver(product.id);
  // An unknown id has no seller to report to, but still counts as handled, and the answer is true.
  if (const Goods* goods = GoodsOf(product.id)) ReportSale(product, *goods);
  return true;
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
