/*
 * Builds the node trees of the challenge dialogs in code. Each builder adds its dialog component
 * to the root, lays out a card, and stores in the component's public references the labels,
 * buttons and panels that change after building. Taps reach the dialog through handlers subscribed
 * here, so this code decides which button closes a dialog directly and which one goes through a
 * method of the dialog first.
 */
#include "kit/kit.h"
#include "meta/coins/gain_coin_button.h"
#include "meta/coins/prize_display.h"
#include "modes/challenge/dialogs/challenge_dialogs.h"
#include "modes/common/round_offers.h"

namespace Lexivo {
namespace {

template <class T>
T& AddPoppingDialog(Node& root) {
  auto& dialog = root.Add<T>();
  dialog.doAnimation = true;
  return dialog;
}

// Adds a handler without replacing others, so it can be combined with a button's own action, as
// the Yes button of the delete dialog does.
void CloseOn(Button& button, Dialog& dialog) {
  button.onClick.Subscribe(dialog, [&dialog] { dialog.Close(); });
}

// Three tiles, of which the outer two are on their way out.
void AddDeletePicture(Node& picture) {
  const auto tile = [&](const char* letter, float x) -> Node& {
    Node& node = kit::Picture(picture, "cell_gold").Size(150).At(x, 0);
    kit::Number(node, letter, {.size = 92, .color = kit::kInk}).Stretch().At(0, 4);
    return node;
  };
  tile("A", 0);
  for (Node* decoy : {&tile("Q", -200).Turned(12), &tile("X", 200).Turned(-12)}) {
    decoy->setOpacity(0.55f);
    // The factor pushes each cross outwards from its tile's centre: the tiles at -200 and 200 get
    // theirs at -256 and 256, near the upper outer corners.
    kit::Icon(picture, "verdict_wrong", 96).At(decoy->anchoredPosition().x * 1.28f, 62);
  }
}

// The panels share one place on the card and start inactive, so just the chosen one should be
// activated. The name is copied for the node before it is moved into the heading; the other order
// would leave the node without it.
Node& Invitation(Node& card, std::string_view picture, std::string name, std::string text) {
  Node& panel = card.Child(name).Inactive();
  kit::Glow(panel, 420).At(0, 250);
  kit::Icon(panel, picture, 240).At(0, 250);
  kit::Heading(panel, std::move(name)).At(0, 60);
  kit::Body(panel, std::move(text)).At(0, -65);
  return panel;
}

}  // namespace

void BuildChallengeCloseDialog(Node& root) {
  auto& dialog = AddPoppingDialog<ChallengeCloseDialog>(root);
  Node& card = kit::DialogCard(root, {.title = "Leave Challenge?", .height = 960});
  kit::Icon(card, "mode_challenge", 220).At(0, 230);
  kit::Body(card, "If you leave now, this challenge starts over next time.").At(0, 20);
  CloseOn(kit::MainButton(card, "Keep Playing").At(0, -160), dialog);
  // Leaving goes through OnSkipClick, while the main button and the corner button merely close the
  // dialog.
  kit::SecondButton(card, "Leave", {.height = 130}).At(0, -335)->onClick.Subscribe(dialog, [&dialog] {
    dialog.OnSkipClick();
  });
  CloseOn(kit::CloseButton(card), dialog);
}

void BuildChallengeDeleteDialog(Node& root) {
  auto& dialog = AddPoppingDialog<ChallengeDeleteDialog>(root);
  Node& card = kit::DialogCard(root, {.title = "Remove Letters", .height = 900});
  AddDeletePicture(card.Child("Picture").At(0, 200));
  kit::Body(card, "Remove some of the letters that are not in the answer?").At(0, 10);
  const auto yes = kit::MainButton(card, "Yes", {.price = 100}).At(0, -175);
  // The 100 is only the first text of the label. DeleteClick charges gameConfig->deleteCost, so
  // the label is kept to let the dialog show another amount.
  dialog.costText = kit::PriceOf(yes);
  // Subscribed ahead of the closing handler, because deactivation clears OnDelete.
  yes->onClick.Subscribe(dialog, [&dialog] { dialog.OnYesClick(); });
  CloseOn(yes, dialog);
  CloseOn(kit::TextButton(card, "No, thanks").At(0, -335), dialog);
  CloseOn(kit::CloseButton(card), dialog);
}

void BuildChallengeWinDialog(Node& root) {
  auto& dialog = AddPoppingDialog<ChallengeWinDialog>(root);
  // The card gets no close button either, which leaves the offer's buttons as the way out.
  dialog.cancelByBack = false;
  Node& card = kit::DialogCard(root, {.title = "Challenge Won", .height = 1080, .rays = true});
  dialog.rewardText = AddPrizeDisplay(card.Child("Prize").At(0, 190), "coins", "");

  const RewardOffer offer = AddRewardOffer(card, "challenge", "bible_challenge");
  dialog.doubleButton = offer.getCoinVideoButton;
  dialog.continueButton = offer.nothanksButton;
  dialog.tapButton = offer.tapButton;
  // The video button says what it pays.
  Node& face = *dialog.doubleButton->button()->face;
  kit::LabelOf(dialog.doubleButton->node()).setText("Get");
  // The face is shared from left to right: the word ends 290 before the right edge, the amount 120
  // before it, and the coin takes the rest.
  face.Find("Text")->Stretch(150, 15, 290, 15);
  dialog.rewardDoubleText = kit::Number(face, "", {.size = 62, .outline = kit::kDeepGreen}).Stretch(270, 15, 120, 15);
  kit::Icon(face, "coin", 72).Anchor(kRight).At(-80, 0);
}

void BuildChallengeHintsDialog(Node& root) {
  auto& dialog = AddPoppingDialog<ChallengeHintsDialog>(root);
  Node& card = kit::DialogCard(root, {.title = "Try Something New", .height = 1040});
  dialog.pic4Panel =
      Invitation(card, "mode_challenge", "Four Pictures", "Find the word that four pictures share, and win coins.");
  dialog.quizPanel =
      Invitation(card, "mode_quiz", "Bible Quiz", "How well do you know the Bible? Answer and win coins.");
  dialog.snakePanel = Invitation(card, "mode_snake", "Verse Snake", "Gather a verse word by word, and win coins.");
  // The buttons serve all the panels and pass no mode, so the dialog itself must know which
  // invitation is showing.
  kit::MainButton(card, "Play Now").At(0, -250)->onClick.Subscribe(dialog, [&dialog] { dialog.OnAcceptClick(); });
  kit::TextButton(card, "Maybe later").At(0, -405)->onClick.Subscribe(dialog, [&dialog] { dialog.OnRefuseClick(); });
}

}  // namespace Lexivo
