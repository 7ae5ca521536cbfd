/*
 * Builds the daily reward dialog's nodes and hands the dialog component its references to them.
 * The card holds two panels in the same place: the week with its seven day cells, and the result
 * with one content for coins and one for half-price minutes. The result panel starts inactive and
 * its amounts start empty, so they have to be filled in before it is shown. The prizes in the
 * cells are read from kRewards.
 */
#include "kit/kit.h"
#include "meta/daily_reward/daily_lottery_dialog.h"

namespace Lexivo {
namespace {

constexpr int kLastDay = DailyLotteryDialog::maxDailyCount - 1;
// Shared by both panels, so the Collect button stands exactly where the Claim button was.
constexpr float kButtonY = -540;

// Six days in two rows, and the seventh across the third.
Node& DayPlace(Node& panel, int day) {
  Node& place = panel.Child(fmt::format("Day {}", day + 1));
  if (day == kLastDay) return place.Size(776, 250).At(0, -280);
  // Columns lie 266 apart around the centre. Day 2 gives 2 % 3 - 1 = 1 and lands at (266, 300);
  // day 4 gives 0 and lands in the middle of the second row, at (0, 4).
  return place.Size(244, 270).At(266.f * static_cast<float>(day % 3 - 1), day < 3 ? 300 : 4);
}

void ShowPrize(Node& cell, int day) {
  const auto [coins, minutes] = DailyLotteryDialog::kRewards[day];
  // This layout prints coins only, so the last entry of kRewards has to be a coin reward.
  if (day == kLastDay) {
    kit::Icon(cell, "pack_chest", 220).At(0, 12);
    kit::Heading(cell, cell.name(), {.size = 60}).Size(220, 80).At(-240, 10);
    kit::Number(cell, std::to_string(coins), {.size = 84, .color = kit::kInk}).Size(220, 100).At(240, 10);
    return;
  }
  // The node's name doubles as the caption, so renaming the cells in DayPlace changes what the
  // player reads.
  kit::Body(cell, cell.name(), {.size = 38, .color = kit::kSoftInk}).Size(200, 50).At(0, 98);
  // Minutes take precedence over coins. With the present table 30 coins get pack_stack, 50 and 60
  // get coins, and 90 get pack_pouch.
  const char* picture = minutes ? "half_price" : coins < 50 ? "pack_stack" : coins < 90 ? "coins" : "pack_pouch";
  kit::Icon(cell, picture, 130).At(0, 16);
  const std::string amount = minutes ? fmt::format("{} min", minutes) : std::to_string(coins);
  kit::Number(cell, amount, {.size = 46, .color = kit::kInk}).Size(200, 56).At(0, -74);
}

DailyLotteryItem& AddDay(Node& panel, int day) {
  Node& cell = DayPlace(panel, day);
  auto& item = cell.Add<DailyLotteryItem>();
  // The order of the calls below is the stacking order: this mark under the day's plate, the prize
  // on the plate, and the mask over the prize.
  item.todayMark = kit::Picture(cell, "plate_green").Named("Today").Stretch(-11).Inactive();
  kit::Picture(cell, day == kLastDay ? "plate_gold" : "plate_ivory").Stretch();
  ShowPrize(cell, day);
  item.imageMask = kit::Picture(cell, "plate_ivory", kit::kSand.WithAlpha(0.6f)).Named("Mask").Stretch();
  // A child of the mask, so switching the mask's node on or off takes the tick with it.
  item.imageTick = kit::Icon(item.imageMask->node(), "tick", 130).At(0, 14);
  return item;
}

void AddWeek(Node& card, DailyLotteryDialog& dialog) {
  Node& panel = card.Child("SignPanel").Stretch();
  dialog.signPanel = panel;
  kit::Body(panel, "Come back every day for more!").Size(760, 70).At(0, 508);
  for (int day = 0; day <= kLastDay; ++day) dialog.signItems[day] = AddDay(panel, day);
  dialog.claimButton = kit::MainButton(panel, "Claim").At(0, kButtonY);
}

void AddResult(Node& card, DailyLotteryDialog& dialog) {
  Node& panel = card.Child("ResultPanel").Stretch().Inactive();
  dialog.resultPanel = panel;
  kit::Rays(panel, 860).At(0, 70)->setColor(kit::kGold);
  kit::Branches(panel, 440).At(0, 480);
  kit::Heading(panel, "Today's Gift").Size(430, 90).At(0, 480);

  Node& coins = panel.Child("CoinContent");
  dialog.coinContent = coins;
  dialog.rubbyFlyStart = kit::Icon(coins, "pack_pouch", 480).At(0, 100);
  dialog.coinText = kit::Number(coins, "", {.size = 130, .color = kit::kDeepGold}).Size(500, 150).At(0, -230);
  kit::Body(coins, "coins", {.size = 54}).Size(400, 70).At(0, -335);

  Node& hints = panel.Child("HintContent");
  dialog.hintContent = hints;
  kit::Icon(hints, "half_price", 440).At(0, 100);
  dialog.hintText = kit::Verse(hints, "", {.size = 72}).Size(620, 200).At(0, -280);

  kit::Twinkles(panel, 700, 600).At(0, 100);
  dialog.goButton = kit::MainButton(panel, "Collect").At(0, kButtonY);
}

}  // namespace

void BuildDailyLotteryDialog(Node& root) {
  auto& dialog = root.Add<DailyLotteryDialog>();
  dialog.doAnimation = true;
  Node& card = kit::DialogCard(root, {.title = "Daily Reward", .width = 900, .height = 1360});
  AddWeek(card, dialog);
  AddResult(card, dialog);
}

}  // namespace Lexivo
