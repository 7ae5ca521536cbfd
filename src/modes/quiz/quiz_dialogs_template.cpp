#include "kit/kit.h"
#include "meta/coins/coin_counter.h"
#include "modes/quiz/quiz_dialogs.h"

namespace Lexivo::Quiz {

void BuildQuizPausedDialog(Node& root) {
  auto& dialog = root.Add<QuizPausedDialog>();
  dialog.doAnimation = true;
  Node& card = kit::DialogCard(root, {.title = "Paused", .height = 860});
  kit::Branches(card, 230).At(0, 180);
  kit::Icon(card, "clock", 160, kit::kDeepGold).At(0, 200);
  kit::Body(card, "The clock waits for you.").Size(740, 70).At(0, 40);
  dialog.resumeButton = kit::MainButton(card, "Resume", {.icon = "play"}).At(0, -160);
  dialog.giveupButton = kit::TextButton(card, "Give up").At(0, -315);
}

void BuildQuizDefeatDialog(Node& root) {
  auto& dialog = root.Add<QuizDefeatDialog>();
  dialog.doAnimation = true;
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
  Node& card = kit::DialogCard(root, {.title = "Well Answered", .height = 980, .rays = true});
  kit::Glow(card, 520).At(0, 190);
  kit::Branches(card, 330).At(0, 150);
  kit::Icon(card, "coins", 280).At(0, 210);
  kit::Number(card, fmt::format("+{}", dialog.coinCount), {.size = 96, .color = kit::kDeepGold}).At(0, -10);
  dialog.offer = AddRewardOffer(card, "bible_quiz", kQuizAdOrigin);
  AddCoinCounter(root, CounterUse::ShowsOnly);
}

}  // namespace Lexivo::Quiz
