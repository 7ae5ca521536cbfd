/*
 * Holds the dialogs around the challenge mode: leaving, confirming a paid delete, collecting the
 * reward and suggesting a side mode. The win dialog records progress when the reward is earned and
 * moves on when the offer is finished, as two separate steps. The hints dialog picks its mode on
 * creation, shows the matching panel and loads that mode's scene if the player accepts.
 */
#include "modes/challenge/dialogs/challenge_dialogs.h"

#include "game/managers.h"
#include "game/play/game_controller.h"
#include "meta/coins/gain_coin_button.h"
#include "modes/challenge/game_challenge.h"
#include "modes/common/round_offers.h"
#include "modes/common/side_mode.h"

namespace Lexivo {

void ChallengeCloseDialog::OnSkipClick() { LeaveSideMode(); }

void ChallengeDeleteDialog::WhenActivated() {
  Dialog::WhenActivated();
  GameManager::playerData->setIsDeleteDialogShowed(true);
  costText->setText(std::to_string(GameManager::gameConfig->deleteCost));
}

void ChallengeDeleteDialog::OnYesClick() {
  // The action is optional, so an unset one makes the tap do nothing.
  if (OnDelete) OnDelete();
}

void ChallengeWinDialog::WhenCreated() {
  Dialog::WhenCreated();
  GameManager::gameSound->Play("level_pass");
  const int reward = GameManager::gameConfig->challengeReward;
  rewardText->setText("+" + std::to_string(reward));
  rewardDoubleText->setText("+" + std::to_string(2 * reward));

  doubleButton->coinLayoutType = continueButton->coinLayoutType = tapButton->coinLayoutType = CoinLayoutType::LEFT_TEXT;
  // In the frame in which the coins are taken, so that a quit before leaves the challenge to be played again.
  const Action onEarned = [] {
    PlayerData& player = *GameManager::playerData;
    player.setCurrentChallengeIndex(player.currentChallengeIndex() + 1);
  };
  // The index advances in onEarned, not in ContinueClick, so by the time the scene loads again it
  // should already name the next challenge.
  RewardOffer{doubleButton, continueButton, tapButton}.Present(reward, onEarned, [this] { ContinueClick(); });
}

void ChallengeWinDialog::ContinueClick() {
  Close();
  // A player who came from a level leaves after one challenge. Others go on to the next until all
  // are passed.
  if (CameFromALevel() || GameManager::gameChallenge->IsAllLevelPass()) return LeaveSideMode();
  GameManager::gameScene->LoadScene("Challenge");
}

void ChallengeHintsDialog::WhenCreated() {
  Dialog::WhenCreated();
  type = ModleOrder().GetModleGuideType();
  const PlayerData& player = *GameManager::playerData;
  // Both indices count from 0, so section 1 and level 4 read "2-5". Adding 1LL makes the sum in a
  // wider type, where it cannot overflow an int.
  chapter_level =
      std::to_string(player.unlockSectionIndex() + 1LL) + "-" + std::to_string(player.unlockLevelIndex() + 1LL);
  pic4Panel->setActive(type == ModleType::Challenge);
  snakePanel->setActive(type == ModleType::Snake);
  quizPanel->setActive(type == ModleType::Quiz);
  // With no mode to suggest, the dialog will close itself in WhenStarted, so it stays silent and
  // still until then.
  if (type == ModleType::None) playSound = doAnimation = false;
}

// Not at creation, when whoever opens the dialog has yet to take note of it.
void ChallengeHintsDialog::WhenStarted() {
  if (type == ModleType::None) Close();
}

void ChallengeHintsDialog::OnAcceptClick() {
  // There may be no level running, in which case there is nothing to prepare before the scene
  // changes.
  if (auto* level = GameController::GetInstance()) level->PrepareLeaveGameScene();
  for (const auto& mode : ModleOrder().orderHelps) {
    if (mode.type == type) GameManager::gameScene->LoadScene(mode.scene);
  }
  Close();
}

}  // namespace Lexivo
