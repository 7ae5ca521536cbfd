#pragma once

#include <string>

#include "engine/ui/label.h"
#include "game/dialog/dialog.h"
#include "game/side_modes/modle_order.h"

namespace Lexivo {

class GainCoinButton;
class GainCoinWithVideoButton;

// Asks before leaving an unsolved challenge.
class ChallengeCloseDialog : public Dialog {
 public:
  void OnSkipClick();
};

// Explains the delete button the first time that it is tapped.
class ChallengeDeleteDialog : public Dialog {
 public:
  void OnYesClick();

  Ref<Label> costText;
  Action OnDelete;  // Forgotten when the dialog goes away.

 private:
  void WhenActivated() override;
  void WhenDeactivated() override { OnDelete = {}; }
};

// Pays for a solved challenge. The challenge counts as done once its coins are taken.
class ChallengeWinDialog : public Dialog {
 public:
  void ContinueClick();

  Ref<Label> rewardText;
  Ref<Label> rewardDoubleText;
  Ref<GainCoinWithVideoButton> doubleButton;
  Ref<GainCoinButton> continueButton;
  Ref<GainCoinButton> tapButton;

 private:
  void WhenCreated() override;
};

// Invites the player from a level to the recommended side mode. With nothing to recommend it closes unseen.
class ChallengeHintsDialog : public Dialog {
 public:
  void OnAcceptClick();
  void OnRefuseClick() { Close(); }

  Ref<Node> pic4Panel;
  Ref<Node> quizPanel;
  Ref<Node> snakePanel;
  ModleType type = ModleType::None;
  std::string chapter_level;  // The player's frontier, such as "7-1".

 private:
  void WhenCreated() override;
  void WhenStarted() override;
};

void BuildChallengeCloseDialog(Node& root);
void BuildChallengeDeleteDialog(Node& root);
void BuildChallengeWinDialog(Node& root);
void BuildChallengeHintsDialog(Node& root);

}  // namespace Lexivo
