#pragma once

#include "game/dialog/dialog.h"
#include "modes/common/round_offers.h"
#include "modes/common/round_paused_dialog.h"

// The quiz stands still under each of these, so none can go away without deciding what happens next.
namespace Lexivo::Quiz {

class QuizPausedDialog : public RoundPausedDialog {
 private:
  void Resume() override;
  void GiveUp() override;
};

class QuizDefeatDialog : public Dialog {
 public:
  RetryOffer offer;

 private:
  void WhenStarted() override;
};

class QuizWinDialog : public Dialog {
 public:
  RewardOffer offer;
  int coinCount = 50;

 private:
  void WhenStarted() override;
};

inline constexpr char kQuizAdOrigin[] = "bible_quiz";

void BuildQuizPausedDialog(Node& root);
void BuildQuizDefeatDialog(Node& root);
void BuildQuizWinDialog(Node& root);

}  // namespace Lexivo::Quiz
