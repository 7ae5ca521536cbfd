/*
 * Builds the node tree of the wheel dialog and stores each part in the field through which the
 * dialog drives it. The wheel, the coin card and the result card share the middle of the sheet;
 * the two cards start inactive and are switched on when the wheel is switched off. Where parts
 * overlap, the order in which they are added matters, as later ones lie on top.
 */
#include "kit/kit.h"
#include "meta/coins/prize_display.h"
#include "meta/wheels/turn_table_dialog.h"

namespace Lexivo {
namespace {

const kit::ButtonStyle kWideButton{.width = 620};
constexpr float kButtonY = -390;

// A card that takes the wheel's place.
Node& AddPrizeCard(Node& content, std::string name) {
  Node& card = kit::Card(content, 860, 1060).Named(std::move(name)).Inactive();
  kit::Ribbon(card, "Lucky Wheel", 1000).Anchor(kTop).At(0, -10);
  return card;
}

void AddWheel(TurnTableDialog& dialog, Node& content) {
  Node& panel = content.Child("TurnTablePanel");
  dialog.turnTablePanel = panel;
  kit::Rays(panel, 1700)->setColor(kit::kTrail.WithAlpha(0.7f));
  // The wheel gets the same coin count as the offer card below, so the segment and the card name
  // one amount.
  dialog.turnTable = AddGameTurnTable(panel.Child("Wheel").Scaled(1.2f), dialog.rechargeCoinCount);
  dialog.tapButton = kit::MainButton(panel, "Tap to Stop", kWideButton).Named("TapButton").At(0, -600);
  dialog.tapText = kit::LabelOf(dialog.tapButton->node());

  // The ribbon and exit button are a sibling of the wheel panel, not a child, so the dialog has to
  // switch both off to clear the sheet.
  Node& top = content.Child("TopPanel").Size(860, 0).At(0, 640);
  dialog.topPanel = top;
  kit::Ribbon(top, "Lucky Wheel", 1000).At(0, -10);
  dialog.exitButton = kit::CloseButton(top);
}

void AddRewardPanel(TurnTableDialog& dialog, Node& content) {
  Node& card = AddPrizeCard(content, "RewardPanel");
  dialog.rewardPanel = card;
  dialog.textCoinCount = AddPrizeDisplay(card.Child("Prize").At(0, 130), "coins", "");
  dialog.rewardTapButton = kit::MainButton(card, "Collect", kWideButton).At(0, kButtonY + 30);

  // Sits at -390 + 30 = -360, exactly over the Collect button. LotteryCoin activates one of the
  // two, depending on whether a video can be shown.
  Piece<Button> video = kit::MainButton(card, "", kWideButton).Named("VideoButton").At(0, kButtonY + 30);
  dialog.rewardVideoButton = video;
  dialog.textRateCoin = kit::LabelOf(video);
  // The wider margin on the right makes room for the video icon.
  dialog.textRateCoin->node().Stretch(50, 15, 160, 15);
  kit::Icon(*video->face, "video", 96).Anchor(kRight).At(-116, 0);
  dialog.rewardExitButton = kit::CloseButton(card);
}

Node& AddResult(Node& card, std::string name, std::string_view icon, std::string amount, std::string words) {
  // The three results lie in the same place on the card, so each starts inactive and ShowResult
  // turns on the one that was drawn.
  Node& panel = card.Child(std::move(name)).Inactive();
  AddPrizeDisplay(panel.Child("Prize").At(0, 170), icon, std::move(amount));
  kit::Body(panel, std::move(words), {.color = kit::kSoftInk}).Size(740, 70).At(0, -225);
  return panel;
}

void AddWaitingPanel(TurnTableDialog& dialog, Node& card) {
  // Catches the touches meant for the claim button beneath it, so a second purchase cannot be
  // started while the first is pending.
  dialog.mask = kit::CatchTouches(kit::Picture(card, "rounded", kit::kNight.WithAlpha(0.97f)).Stretch(40, 120, 40, 40));
  Node& waiting = card.Child("WaitingPanel");
  dialog.waitingPanel = waiting;
  kit::Rays(waiting, 520).At(0, 60);
  kit::Icon(waiting, "cart", 180, kit::kCream).At(0, 60);
  kit::Title(waiting, "Waiting for the store…", {.size = 58}).At(0, -200);
}

void AddResultPanel(TurnTableDialog& dialog, Node& content) {
  Node& card = AddPrizeCard(content, "ResultPanel");
  dialog.resultPanel = card;
  dialog.hintPanel = AddResult(card, "HintPanel", "bulb", "Free Hint", "It shows you one letter.");
  dialog.hintVideoPanel = AddResult(card, "HintVideoPanel", "bulb", "Free Hint", "Yours for watching a video.");
  dialog.rechargePanel =
      AddResult(card, "RechargePanel", "coin_chest", std::to_string(dialog.rechargeCoinCount) + " Coins",
                "Yours to buy at a special price.");

  Piece<Button> claim = kit::MainButton(card, "Claim", {.width = 540}).At(0, kButtonY);
  dialog.claimButton = claim;
  dialog.claimText = kit::LabelOf(claim);
  // Both marks take the same spot on the claim button. WhenActivated hides them, and HintVideo or
  // Recharge turns its own back on.
  dialog.resultVideoHint = kit::Icon(*claim->face, "video", 96).Anchor(kLeft).At(100, 0);
  dialog.resultRecharge = kit::Icon(*claim->face, "cart", 88).Anchor(kLeft).At(100, 0);
  // Added after the claim button, which the mask has to cover.
  AddWaitingPanel(dialog, card);
  // It stays clear of the mask: the way out of a store that never answers.
  dialog.resultExitButton = kit::CloseButton(card);
}

}  // namespace

void BuildTurnTableDialog(Node& root) {
  Node& content = kit::DialogSheet(root);
  kit::Picture(content, "gloom").Size(1500, 2500);
  // Added before the parts are built, since they fill its fields and read its rechargeCoinCount.
  auto& dialog = root.Add<TurnTableDialog>();
  dialog.doAnimation = true;
  AddWheel(dialog, content);
  AddRewardPanel(dialog, content);
  AddResultPanel(dialog, content);
  // Level with the prize on the reward card, also at 130, so the coins seem to fly out of it.
  dialog.coinFlyStart = content.Child("CoinFlyStart").At(0, 130);
}

}  // namespace Lexivo
