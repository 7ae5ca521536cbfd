/*
 * Lays out the snake mode's win, defeat and pause dialogs and hands the parts their code needs to
 * the dialog components. The win dialog is built in both its steps at once: a full-screen tap area
 * comes first, and the panel with stars, progress and reward waits inactive until that tap. Parts
 * that replace one another share a place, and SnakeWinDialog decides which of them shows.
 */
#include "kit/kit.h"
#include "meta/coins/gain_coin_button.h"
#include "modes/snake/dialogs/snake_dialogs.h"
#include "modes/snake/dialogs/snake_win_dialog.h"
#include "modes/snake/snake_controller.h"

namespace Lexivo::Snake {
namespace {

constexpr float kWinCardWidth = 860;

void AddBookStep(SnakeWinDialog& dialog, Node& sheet) {
  // Stretched over the sheet so that a tap anywhere moves on; SnakeWinDialog hides it after the
  // first.
  Node& everywhere = kit::CatchTouches(sheet.Child("TapButton1").Stretch());
  dialog.tapButton1 = everywhere.Add<Button>();
  kit::Title(everywhere, "Tap to continue", {.size = 60}).At(0, -640);
}

void AddScore(SnakeWinDialog& dialog, Node& card) {
  const auto ribbon = [&](const char* title) -> Node& {
    return kit::Ribbon(card, title, kWinCardWidth + 140).Anchor(kTop).At(0, -10);
  };
  // Both ribbons lie in the same place, and ShowSuccessPanel turns one on and the other off.
  dialog.successImage = ribbon("Perfect!").Named("SuccessImage");
  dialog.clearImage = ribbon("Level Clear").Named("ClearImage");

  dialog.starIconSprite = Sprite::Find("star");
  dialog.starBgSprite = Sprite::Find("star_empty");
  // Left to right, the order in which AnimateStars fills them: two stars light the left and the
  // middle one.
  dialog.starImage = {kit::Icon(card, "star_empty", 200).At(-225, 290).Turned(12),
                      kit::Icon(card, "star_empty", 240).At(0, 320),
                      kit::Icon(card, "star_empty", 200).At(225, 290).Turned(-12)};

  const auto bar = AddProgressBar(card, 680, true).At(0, 70);
  kit::Body(bar, "Words caught", {.color = kit::kSoftInk, .align = kLeft}).Size(420, 60).At(-122, 64);
  bar->text = kit::Number(bar, "", {.color = kit::kInk, .align = kRight}).Size(220, 64).At(222, 64);
  dialog.progressBar = bar;
}

void AddReward(SnakeWinDialog& dialog, Node& card) {
  // Inactive because the advice below has the same place; ShowCoins swaps the two.
  Node& coins = card.Child("Coins").At(0, -76).Inactive();
  kit::Icon(coins, "coin", 112).At(-92, 0);
  dialog.rubbyImage = coins;
  dialog.coinCountText =
      kit::Number(coins, "", {.size = 84, .color = kit::kDeepGold, .align = kLeft}).Size(260, 110).At(110, 0);
  dialog.advice = kit::Body(card, "Catch every word\nto earn three stars.").Size(740, 130).At(0, -76);

  dialog.offer = AddRewardOffer(card, kAnalyticsTag, kAnalyticsTag);
  // No way to the shop: the next level would start behind it.
  for (GainCoinButton* button : card.GetAllInChildren<GainCoinButton>())
    button->coinLayoutType = CoinLayoutType::LEFT_TEXT;
  // Has to follow AddRewardOffer, which supplies the button whose place is taken here;
  // PresentOffer may later show the retry in its stead.
  const Vec2 place = dialog.offer.getCoinVideoButton->node().localPosition();
  dialog.restartVideoButton = kit::MainButton(card, "Try Again", {.video = true}).At(place.x, place.y).Inactive();
}

}  // namespace

void BuildSnakeWinDialog(Node& root) {
  auto& dialog = root.Add<SnakeWinDialog>();
  dialog.cancelByBack = false;
  // AnimateStars plays the dialog's sounds itself, with the stars and the filling bar.
  dialog.playSound = false;
  // Clear at first: the book lies in the scene.
  Node& sheet = kit::DialogSheet(root, kit::kDim.WithAlpha(0));
  AddBookStep(dialog, sheet);

  Node& panel = sheet.Child("SuccessPanel").Stretch().Inactive();
  dialog.successPanel = panel;
  kit::Shade(panel, kit::kDim);
  kit::Rays(panel, 1900).At(0, 420)->setColor(kit::kTrail.WithAlpha(0.7f));
  Node& card = kit::Card(panel, kWinCardWidth, 1080).At(0, -20);
  AddScore(dialog, card);
  AddReward(dialog, card);
}

void BuildSnakeDefeatDialog(Node& root) {
  auto& dialog = root.Add<SnakeDefeatDialog>();
  // The run is over beneath, so the back button must not close the dialog without a choice.
  dialog.cancelByBack = false;
  dialog.doAnimation = true;
  Node& card = kit::DialogCard(root, {.title = "Ouch!", .height = 980});
  kit::Picture(card, "snake_portrait_dazed").At(0, 210);
  kit::Body(card, "Steer round stones and wrong words, and eat fruit to grow.").Size(700, 130).At(0, -32);
  dialog.offer = AddRetryOffer(card);
}

void BuildSnakePausedDialog(Node& root) {
  auto& dialog = root.Add<SnakePausedDialog>();
  dialog.doAnimation = true;
  Node& card = kit::DialogCard(root, {.title = "Paused", .height = 900});
  kit::Picture(card, "snake_portrait_asleep").At(0, 170);
  dialog.resumeButton = kit::MainButton(card, "Resume", {.icon = "play"}).At(0, -110);
  dialog.giveupButton = kit::SecondButton(card, "Give up", {.icon = "home"}).At(0, -295);
}

}  // namespace Lexivo::Snake
