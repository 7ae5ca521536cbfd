/*
 * Builds the dialogs for a missing connection, for removing ads and for the one-time offer. Each
 * builder adds the dialog component first, then lays out the card and stores in the component the
 * buttons and panels it works with. The clicks are not wired here: the dialogs subscribe to these
 * buttons themselves.
 */
#include "game/widgets/looping_effects.h"
#include "kit/kit.h"
#include "meta/shop/first_recharge_dialog.h"
#include "meta/shop/net_error_dialog.h"
#include "meta/shop/remove_ads_dialog.h"

namespace Lexivo {
namespace {

// One plate of the offer, with its picture over a glow and a caption below. Plates 320 wide at
// -205 and 205 leave 90 free between them, enough for the plus of 76 at 0.
void AddGoods(Node& offer, float x, std::string_view picture, float side, std::string caption) {
  Node& plate = kit::Picture(offer, "panel_inset").Size(320, 380).At(x, 60);
  kit::Glow(plate, 320).At(0, 45);
  kit::Icon(plate, picture, side).At(0, 45);
  kit::Number(plate, std::move(caption), {.size = 50, .color = kit::kInk}).Size(290, 70).At(0, -130);
}

}  // namespace

void BuildNetErrorDialog(Node& root) {
  auto& dialog = root.Add<NetErrorDialog>();
  Node& card = kit::DialogCard(root, {.title = "No Connection", .height = 760});
  kit::Icon(card, "cloud_off", 230).At(0, 150);
  kit::Body(card, "The store cannot be reached.\nPlease check your connection.").Size(740, 130).At(0, -50);
  dialog.retryButton = kit::MainButton(card, "Retry", {.icon = "replay"}).At(0, -230);
  dialog.closeButton = kit::CloseButton(card);
}

void BuildRemoveADSDialog(Node& root) {
  auto& dialog = root.Add<RemoveADSDialog>();
  Node& card = kit::DialogCard(root, {.title = "Play in Peace", .height = 920});
  kit::Glow(card, 480).At(0, 190);
  kit::Branches(card, 310, 0.9f).At(0, 160);
  kit::Icon(card, "no_ads", 280).At(0, 190);
  kit::Body(card, "Buy any pack marked “No ads”,\nand banners and ads between levels are gone for good.")
      .Size(720, 200)
      .At(0, -85);
  // This button buys nothing itself: the dialog answers it by opening the shop.
  dialog.removeButton = kit::MainButton(card, "Remove Ads").At(0, -305);
  AddLightStreak(*dialog.removeButton);
  dialog.closeButton = kit::CloseButton(card);
}

void BuildFirstRechargeDialog(Node& root) {
  auto& dialog = root.Add<FirstRechargeDialog>();
  dialog.doAnimation = true;
  Node& card = kit::DialogCard(root, {.title = "One-Time Offer", .height = 960, .rays = true});

  // The offer and the waiting panel both stretch over the card, so only one of them may be active
  // at a time. `ShowWaiting` sees to that.
  Node& offer = card.Child("Offer").Stretch();
  dialog.content = offer;
  kit::Body(offer, "A welcome gift, at a special price").Size(740, 70).At(0, 315);
  // The number comes from the catalogue of goods, so the caption matches what is delivered: 1320
  // gives "1320 Coins".
  AddGoods(offer, -205, "pack_chest", 270, fmt::format("{} Coins", dialog.rechargeRubbyCount));
  kit::Icon(offer, "plus", 76, kit::kDeepGold).At(0, 70);
  AddGoods(offer, 205, "no_ads", 220, "No Ads");
  dialog.buyButton = kit::MainButton(offer, "Buy").At(0, -290);
  AddLightStreak(*dialog.buyButton);
  // The price replaces the button's own caption, so "Buy" stays there until the store has named
  // one.
  dialog.priceText = kit::LabelOf(dialog.buyButton->node());

  // Inactive from the start, so that the offer is what shows first.
  Node& waiting = card.Child("WaitingPanel").Stretch().Inactive();
  dialog.waitingPanel = waiting;
  kit::Rays(waiting, 620).At(0, 60)->setColor(kit::kGold);
  kit::Icon(waiting, "cart", 220, kit::kDeepGold).At(0, 60);
  kit::Body(waiting, "Waiting for the store…").Size(740, 70).At(0, -290);

  dialog.closeButton = kit::CloseButton(card);
}

}  // namespace Lexivo
