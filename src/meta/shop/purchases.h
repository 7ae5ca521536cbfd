#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/label.h"
#include "meta/coins/coin_animation_dialog.h"
#include "services/store/product.h"

// What every dialog that sells coins does alike.
namespace Lexivo::Purchases {

// Seconds from the tap on retry to the next attempt.
constexpr float kRetryDelay = 0.3f;

// The dialog that sells a product, and so tells the records of its sale.
enum class Seller { Shop, Wheel, OneTimeOffer };

// What a product buys, whichever dialog sold it, and also when none is left to take it.
struct Goods {
  std::string_view productId;
  int coins = 0;
  bool removesAds = false;
  Seller seller = Seller::Shop;
  std::string_view from = "iap";  // The coins' source.
};

// Every product of the catalogue: the shop's packs in its order, the wheel's offer and the one-time offer.
inline constexpr Goods kGoods[] = {
    {"coins_240_usd_0_99", 240},
    {"coins_760_usd_2_99", 760},
    {"coins_1340_usd_4_99", 1340, true},
    {"coins_2940_usd_9_99", 2940, true},
    {"coins_6240_usd_19_99", 6240, true},
    {"special_offer_usd_0_99", 480, false, Seller::Wheel, "wheel_bonus_iap"},
    {"one_time_offer_usd_1_99", 1320, true, Seller::OneTimeOffer},
};

// Null for a product that the game does not sell.
constexpr const Goods* GoodsOf(std::string_view productId) {
  for (const Goods& goods : kGoods) {
    if (goods.productId == productId) return &goods;
  }
  return nullptr;
}

// False when the device is offline or the store is not ready.
bool Begin(const std::string& productId);
// Says that the store cannot be reached. The player's answer runs one of the actions, if the seller is still there.
void OfferRetry(const engine::Component& seller, engine::Action onRetry, engine::Action onGiveUp);
// Hands over what the product buys; all of it is stored when this returns. The coins fly from `coinStart`.
void Deliver(std::string_view productId, Vec2 coinStart = Vec2(0), CoinLayoutType layout = CoinLayoutType::LEFT_TEXT);
// For a purchase that no dialog takes: once the player is on one of the game's screens, hands over what it buys and
// tells the records what its dialog would have told of the sale, from that screen. Answers whether it has.
bool DeliverUnclaimed(const Product& product);
// Tells the attribution service what a sale brought, and where it was made.
void ReportRevenue(const std::string& price, const std::string& from);
// Takes the seller off both of the store's events.
void StopListening(const engine::Component& seller);
// Leaves the label as it is while the store has named no price.
void ShowPrice(engine::Label& label, const std::string& productId);

}  // namespace Lexivo::Purchases
