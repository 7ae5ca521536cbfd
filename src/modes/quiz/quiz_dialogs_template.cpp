/*
 * Builds the cards of the quiz's three dialogs. Each builder adds the dialog component to the root
 * first, then lays out the card and hands its buttons or offer back to the component, whose own
 * code works with them later.
 */
#include "kit/kit.h"
#include "meta/coins/coin_counter.h"
#include "meta/coins/prize_display.h"
#include "modes/quiz/quiz_dialogs.h"

namespace Lexivo::Quiz {

void BuildQuizPausedDialog(Node& root) {
  auto& dialog = root.Add<QuizPausedDialog>();
  dialog.doAnimation = true;
  Node& card = kit::DialogCard(root, {.title = "Paused", .height = 860});
  kit::Branches(card, 230).At(0, 180);
  kit::Icon(card, "hourglass", 200).At(0, 205);
  kit::Body(card, "The clock waits for you.").Size(740, 70).At(0, 40);
  dialog.resumeButton = kit::MainButton(card, "Resume", {.icon = "play"}).At(0, -160);
  dialog.giveupButton = kit::TextButton(card, "Give up").At(0, -315);
}

void BuildQuizDefeatDialog(Node& root) {
  auto& dialog = root.Add<QuizDefeatDialog>();
  dialog.doAnimation = true;
  // Closing by the back button would leave the quiz paused with neither a retry nor an exit
  // chosen.
  dialog.cancelByBack = false;
  Node& card = kit::DialogCard(root, {.title = "Not This Time", .height = 960});
  kit::Icon(card, "star_empty", 220).At(0, 230);
  kit::Body(card, "Five right answers in a row win the round.").Size(640, 130).At(0, 20);
  dialog.offer = AddRetryOffer(card);
}

void BuildQuizWinDialog(Node& root) {
  auto& dialog = root.Add<QuizWinDialog>();
  dialog.doAnimation = true;
  dialog.cancelByBack = false;
  Node& card = kit::DialogCard(root, {.title = "Well Answered", .height = 1100, .rays = true});
  // Reads the dialog's own amount, 50 by default, so the card shows "+50", the sum that
  // WhenStarted offers.
  AddPrizeDisplay(card.Child("Prize").At(0, 210), "coins", fmt::format("+{}", dialog.coinCount));
  dialog.offer = AddRewardOffer(card, "bible_quiz", kQuizAdOrigin);
  AddCoinCounter(root, CounterUse::ShowsOnly);
}

}  // namespace Lexivo::Quiz
