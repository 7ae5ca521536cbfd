/*
 * Shows the verdict on a full row, fills the picture slots of the current challenge and puts the
 * configured price on the delete button.
 */
#include "modes/challenge/puzzle/challenge_widgets.h"

#include "game/loading/game_asset.h"
#include "game/managers.h"

namespace Lexivo {
namespace {
constexpr float kVerdictFadeTime = 0.75f;
}

void ChallengeStatus::SetStatus(bool isRight) {
  image->setSprite(isRight ? rightSprite : errorSprite);
  // Ends a fade that is still running, so that a new verdict starts from invisible. The two loops
  // take 0.75 seconds in and 0.75 out, which leaves the picture invisible again.
  ResetColor();
  fade_ = Animate(*this, image).Fade(1, kVerdictFadeTime).Loops(2, Loop::Yoyo);
}

void ChallengeStatus::ResetColor() {
  fade_.Kill();
  image->setColor(Color().WithAlpha(0));
}

void ChallengeImageContent::WhenStarted() {
  const int challenge = GameManager::playerData->currentChallengeIndex();
  for (int k = 0; k < std::ssize(challengeImages); ++k) {
    if (changeSize) challengeImages[k]->setHeight(node().size().y / 2);
    challengeImages[k]->setSprite(GameManager::gameAsset->GetChallengeSprite(challenge, k));
  }
}

void DeleteButton::WhenCreated() {
  coinText->setText(std::to_string(GameManager::gameConfig->deleteCost));
  button->onClick.Subscribe(*this, [this] { onClick(); });
}

}  // namespace Lexivo
