/*
 * Builds the coin shop as a card with one row for each entry of a fixed pack table. What a row
 * promises comes from Purchases::GoodsOf, and its button hands the row's index to
 * ShopDialog::OnBuyProduct. Each row also adds one entry to the dialog's parallel vectors, in
 * table order, so a single index means the same pack in the table, the vectors and the click.
 */
#include "game/widgets/looping_effects.h"
#include "kit/kit.h"
#include "meta/shop/purchases.h"
#include "meta/shop/shop_dialog.h"

namespace Lexivo {
namespace {

struct Pack {
  const char* productId;
  const char* picture;
  // Null leaves the praise tag out of the row.
  const char* praise = nullptr;
  bool shines = false;
};

constexpr Pack kPacks[] = {
    {"coins_240_usd_0_99", "pack_stack"},
    {"coins_760_usd_2_99", "coins"},
    {"coins_1340_usd_4_99", "pack_pouch", "Popular"},
    {"coins_2940_usd_9_99", "pack_jar"},
    {"coins_6240_usd_19_99", "pack_chest", "Best Value", true},
};

// The face of the ivory plate, without its rounded corners and its edge.
constexpr StreakWindow kPlateFace{.left = 50, .top = 5, .right = 50, .bottom = 23};

void AddNoAdsMark(Node& row) {
  kit::Icon(row, "no_ads", 62).At(-138, -34);
  kit::Body(row, "No ads", {.size = 38, .color = kit::kDeepRed, .align = kLeft}).Size(170, 50).At(-14, -34);
}

void AddPraise(Node& row, const char* praise) {
  Node& tag = kit::Picture(row, "pill", kit::kDeepRed).Named("Praise").Size(216, 52).At(244, 106);
  kit::Number(tag, praise, {.size = kit::kSmallestText, .outline = kit::kNoOutline}).Stretch(14, 2, 14, 2);
}

void AddPack(Node& card, ShopDialog& shop, int index) {
  const Pack& pack = kPacks[index];
  // Each id in kPacks must have goods in Purchases, because the pointer is dereferenced straight
  // away.
  const Purchases::Goods& goods = *Purchases::GoodsOf(pack.productId);
  const bool removesAds = goods.removesAds;
  Node& row = kit::Picture(card, "plate_ivory").Named(pack.productId).Size(790, 222);
  // Rows are 222 high and 236 apart, which leaves a gap of 14: index 0 sits at 445 and index 4 at
  // 445 - 944 = -499.
  row.At(0, 445 - 236.f * static_cast<float>(index));
  kit::Glow(row, 230).At(-285, 4);
  kit::Icon(row, pack.picture, index < 2 ? 156 : 180).At(-280, 12);

  // The coin line moves up when the "No ads" mark has to fit below it, at -34.
  const float amountY = removesAds ? 44 : 10;
  kit::Icon(row, "coin", 60).At(-138, amountY);
  shop.coinTexts.push_back(
      kit::Number(row, "", {.size = 66, .color = kit::kInk, .align = kLeft}).Size(200, 80).At(0, amountY));
  if (removesAds) AddNoAdsMark(row);

  auto buy = kit::MainButton(row, "Buy", {.width = 250, .height = 116}).Named(fmt::format("Buy {}", goods.coins));
  buy.At(244, 14)->onClick.Subscribe(shop, [&shop, index] { shop.OnBuyProduct(index); });
  // Beneath the praise, which stands out over the plate's edge.
  if (pack.shines) AddLightStreak(row, kPlateFace);
  if (pack.praise) AddPraise(row, pack.praise);

  shop.priceTexts.push_back(kit::LabelOf(buy));
  shop.productIDs.push_back(pack.productId);
  shop.productCoins.push_back(goods.coins);
}

}  // namespace

void BuildShopDialog(Node& root) {
  auto& shop = root.Add<ShopDialog>();
  shop.doAnimation = true;
  shop.cancelByClickBlank = true;
  Node& card = kit::DialogCard(root, {.title = "Shop", .width = 900, .height = 1360});
  for (int index = 0; index < std::ssize(kPacks); ++index) AddPack(card, shop, index);
  kit::CloseButton(card)->onClick.Subscribe(shop, [&shop] { shop.Cancel(); });
}

}  // namespace Lexivo
