/*
 * Builds the two prize wheels as node trees. A shared helper lays down the fixed parts and the
 * disc, then each builder walks the segments and hangs an icon and a caption on the disc for each
 * outcome. The segment number converts straight to the outcome enum, so the order around the disc
 * is the order of the enum's values. The wheel component goes on the disc itself, the same node
 * that carries the prizes.
 */
#include <fmt/format.h>

#include "kit/kit.h"
#include "meta/wheels/turn_tables.h"

namespace Lexivo {
namespace {

// Returns the part that turns.
Node& AddWheel(Node& slot) {
  kit::Picture(slot, "wheel_rim");
  Node& disc = kit::Picture(slot, "wheel_disc").Named("Disc");
  // Hub and pointer are siblings of the disc, not children, so they stay still while it turns.
  kit::Picture(slot, "wheel_hub");
  kit::Picture(slot, "wheel_pointer").At(0, 362);
  return disc;
}

// A segment's picture and caption, upright when it is at the pointer. Returns the picture.
Node& AddPrize(Node& disc, int segment, std::string_view icon, std::string caption) {
  Node& prize = disc.Child(fmt::format("Segment{}", segment));
  // The prize is turned back by its own angle: segment 2 sits at minus two segment angles, so a
  // disc turned by plus two brings it upright under the pointer.
  prize.Turned(-static_cast<float>(segment) * AbsTurnTable::kSegmentAngle);
  const bool onCream = segment % 2 == 1;
  kit::Number(prize, std::move(caption), {.size = 64, .color = onCream ? kit::kInk : kit::kWhite})
      .Size(230, 80)
      .At(0, 256);
  return kit::Icon(prize, icon, 108).At(0, 162);
}

std::string_view CoinIcon(int coins) { return coins >= 100 ? "coin_chest" : coins >= 40 ? "coins" : "coin"; }

void AddCoinPrize(Node& disc, int segment, int coins) {
  AddPrize(disc, segment, CoinIcon(coins), std::to_string(coins));
}

void AddMark(Node& picture, std::string_view icon) { kit::Icon(picture, icon, 58).At(36, -32); }

}  // namespace

WinTurnTable& AddWinTurnTable(Node& slot) {
  Node& disc = AddWheel(slot);
  for (int segment = 0; segment < AbsTurnTable::kSegments; ++segment) {
    // Zero coins stands for the random prize, which gets a gift and its range as the caption
    // instead of one number.
    if (const int coins = WinTurnTable::CoinsOf(WinLotteryType{segment})) {
      AddCoinPrize(disc, segment, coins);
    } else {
      AddPrize(disc, segment, "gift",
               fmt::format("{}–{}", WinTurnTable::kRandomCoinsMin, WinTurnTable::kRandomCoinsMax));
    }
  }
  auto& wheel = disc.Add<WinTurnTable>();
  wheel.isStopOnOpen = true;
  return wheel;
}

GameTurnTable& AddGameTurnTable(Node& slot, int rechargeCoins) {
  Node& disc = AddWheel(slot);
  for (int segment = 0; segment < AbsTurnTable::kSegments; ++segment) {
    const GameLotteryType type{segment};
    if (type == GameLotteryType::Hint) {
      AddPrize(disc, segment, "bulb", "Hint");
    } else if (type == GameLotteryType::HintVideo) {
      AddMark(AddPrize(disc, segment, "bulb", "Hint"), "video");
    } else if (type == GameLotteryType::Recharge) {
      Node& tag = AddPrize(disc, segment, "offer_tag", "Offer");
      kit::Number(tag, std::to_string(rechargeCoins), {.size = 38, .color = kit::kInk}).Size(80, 50).At(0, -12);
    } else {
      AddCoinPrize(disc, segment, GameTurnTable::PrizeOf(type).coins);
    }
  }
  return disc.Add<GameTurnTable>();
}

}  // namespace Lexivo
