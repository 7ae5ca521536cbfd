/*
 * Sells the coin packs and reports each step under categories chosen by the current scene. While
 * active, the dialog listens to the store for its own products; a success is delivered first and
 * then reported. `isFromRemoveADSDialog_` moves the reports of results to the remove-ads category
 * until the shop is cancelled. `ReportSale` uses no state of the dialog, so an unclaimed purchase
 * can be reported without one.
 */
#include "meta/shop/shop_dialog.h"

#include <algorithm>

#include "framework/platform/ez_analytics.h"
#include "framework/text/parsing.h"
#include "game/managers.h"
#include "meta/coins/free_hints_dialog.h"
#include "meta/coins/rewarded_video.h"
#include "meta/shop/net_error_dialog.h"
#include "meta/shop/purchases.h"
#include "services/store/iap.h"

namespace Lexivo {
namespace {

// Only the home screen and the main levels report on their shop.
void ReportByScene(const char* homeCategory, const char* gameCategory, const std::string& action,
                   const std::string& label) {
  const std::string& scene = GameManager::gameScene->currentSceneName();
  if (scene == "Home") EzAnalytics::LogEvent(homeCategory, action, label);
  if (scene == "Game") EzAnalytics::LogEvent(gameCategory, action, label);
}

void Report(const std::string& action, const std::string& label = "") {
  ReportByScene("dlg_home_shop", "dlg_game_shop", action, label);
}

void ReportResult(const std::string& label, bool fromRemoveAdsOffer) {
  // The offer's category replaces both others and does not depend on the scene.
  if (fromRemoveAdsOffer) return EzAnalytics::LogEvent("act_ads_remove_buy_result", "show_buy_result", label);
  ReportByScene("act_home_buy_result", "act_game_buy_result", "show_buy_result", label);
}

void ReportLevelOfPurchase(std::string price) {
  const std::string level = GameManager::gameLevel->CurLevelName();
  // Dropping the point turns the price into cents: "4.99" becomes "499", logged as 499. A price
  // that does not parse, or is negative, skips that event, but the one after it is logged in any
  // case.
  std::erase(price, '.');
  if (const auto cents = BaseFramework::TryParse<int>(price); cents && *cents >= 0) {
    EzAnalytics::LogEvent("act_level_purchas", "show_level_purchase", level, *cents);
  }
  EzAnalytics::LogEvent("act_level_purchas", "show_level_purchase_time", level);
}

std::string_view LabelOf(PurchaseFailureReason reason) {
  // Relies on the order of the enum: reasons after `PaymentDeclined` are reported as "other", and
  // so is `SignatureInvalid`.
  const bool named =
      reason != PurchaseFailureReason::SignatureInvalid && reason <= PurchaseFailureReason::PaymentDeclined;
  return named ? NameOf(reason) : "other";
}

}  // namespace

void ShopDialog::WhenActivated() {
  Dialog::WhenActivated();
  Report("show_dlg_shop_level", GameManager::gameLevel->CurLevelName());
  // The ids, coins and both lists of labels are parallel: the same index means the same pack in
  // all four, so they must keep one order and length.
  for (std::size_t i = 0; i < productIDs.size(); ++i) {
    coinTexts[i]->setText(std::to_string(productCoins[i]));
    Purchases::ShowPrice(*priceTexts[i], productIDs[i]);
  }
  IAP& iap = *GameManager::iap;
  iap.onPurchaseSuccess.Subscribe(*this, productIDs, std::bind_front(&ShopDialog::PurchaseSuccess, this));
  iap.onPurchaseFailed.Subscribe(*this, productIDs, std::bind_front(&ShopDialog::PurchaseFailed, this));
}

void ShopDialog::WhenDeactivated() { Purchases::StopListening(*this); }

void ShopDialog::OnBuyProduct(int index) {
  // `at` checks the index here, before the unchecked access to `productIDs` below.
  Report("click_button_item", std::to_string(productCoins.at(index)));
  if (Purchases::Begin(productIDs[index])) return;
  // No actions are set, so both of its buttons just close it and the player taps the pack again.
  // The dimming sets it off from the shop behind.
  GameManager::gameDialog->Open<NetErrorDialog>("NetErrorDialog")->ActiveBlackBG(true);
}

void ShopDialog::PurchaseSuccess(const Product& product) {
  if (std::ranges::find(productIDs, product.id) == productIDs.end()) return;
  Purchases::Deliver(product.id);
  isBuyAnyThing_ = true;
  ReportSale(product, isFromRemoveADSDialog_);
}

void ShopDialog::ReportSale(const Product& product, bool fromRemoveAdsOffer) {
  Purchases::ReportRevenue(product.localizedPriceString, "shopdialog");
  Console::Info("IAP buy success price:{}", product.localizedPriceString);
  // The product must be in the catalogue, since the result of `GoodsOf` is used without a null
  // check. Both callers make sure of it. The pack of 760 coins gives the label "1_760"; failures
  // start with "0_".
  ReportResult(fmt::format("1_{}", Purchases::GoodsOf(product.id)->coins), fromRemoveAdsOffer);
  ReportLevelOfPurchase(product.localizedPriceString);
}

void ShopDialog::PurchaseFailed(const Product& product, PurchaseFailureReason reason) {
  Console::Info("IAP buy fail price:{}", product.localizedPriceString);
  ReportResult(fmt::format("0_{}", LabelOf(reason)), isFromRemoveADSDialog_);
}

void ShopDialog::Cancel() {
  if (!CanClose()) return;
  Dialog::Cancel();
  // Cleared so that the next visit to the shop is not reported as coming from the remove-ads
  // offer.
  isFromRemoveADSDialog_ = false;
  // A player who bought something is not offered free hints, and the video is then not even asked
  // for.
  if (!isBuyAnyThing_ && CanShowRewardedVideo("guide_dlg")) {
    GameManager::gameDialog->Open<FreeHintsDialog>("FreeHintsDialog")
        ->SetTriggerType(RewardedVideoTriggerType::Type_Shop);
  }
  Report("click_button_close");
}

}  // namespace Lexivo
