/*
 * Closes a finished run in two steps: the map shows the book until the player taps, then the panel
 * shows stars, progress and reward. Stars and coins are worked out from the words caught, and
 * short of full stars a video for another try takes the place of the video for coins. Taking the
 * coins records the pass and disables the retry.
 */
#include "modes/snake/dialogs/snake_win_dialog.h"

#include "game/managers.h"
#include "meta/coins/gain_coin_button.h"
#include "meta/coins/rewarded_video.h"
#include "modes/snake/map/snake_game_map.h"
#include "modes/snake/snake_controller.h"
#include "modes/snake/verse/lection_content.h"

namespace Lexivo::Snake {
namespace {

constexpr float kStarsDelay = 0.4f;
constexpr float kStarScale = 1.6f;
constexpr float kStarTimes[] = {0.15f, 0.2f, 0.2f};
constexpr float kProgressTime = 0.5f;

}  // namespace

void SnakeWinDialog::WhenCreated() {
  Dialog::WhenCreated();
  lectionContent_ = Controller().lectionContent;
  Controller().map->BookItemDoShow();
  tapButton1->onClick.Subscribe(*this, [this] {
    tapButton1->node().setActive(false);
    Controller().map->BookItemHide();
    ShowSuccessPanel();
  });
}

int SnakeWinDialog::Stars() const {
  // None missed gives kMostStars and one missed gives one fewer; beyond that, a single catch is
  // enough for one star.
  const int missed = lectionContent_->count() - lectionContent_->correctCount();
  if (missed <= 1) return kMostStars - missed;
  return lectionContent_->correctCount() > 0 ? 1 : 0;
}

int SnakeWinDialog::EarnedCoins() const {
  // Multiplying first matters in whole numbers: 50 coins with 4 of 5 words give 200 / 5 = 40,
  // while 4 / 5 alone would be 0. An empty list pays nothing and avoids dividing by zero.
  return lectionContent_->count() == 0 ? 0 : coinCount * lectionContent_->correctCount() / lectionContent_->count();
}

void SnakeWinDialog::ShowSuccessPanel() {
  successPanel->setActive(true);
  progressBar->SetTitleText(fmt::format("{0}/{1}", lectionContent_->correctCount(), lectionContent_->count()));
  AnimateStars();
  const bool isPerfect = Stars() == kMostStars;
  successImage->setActive(isPerfect);
  clearImage->setActive(!isPerfect);
  if (isPerfect) ShowCoins(EarnedCoins());
  PresentOffer();
}

void SnakeWinDialog::AnimateStars() {
  for (const auto& star : starImage) star->setSprite(starBgSprite);
  const Tween sequence = Sequence(*this).Wait(kStarsDelay);
  for (int i = 0; i < Stars(); ++i) {
    sequence.Call([this, i] {
      starImage[i]->setSprite(starIconSprite);
      GameManager::gameSound->Play("open");
    });
    // Two yoyo passes grow the star to 1.6 and bring it back; the first star takes 0.15 seconds
    // each way.
    sequence.Append(Animate(*this, starImage[i]).Scale(kStarScale, kStarTimes[i]).Loops(2, Loop::Yoyo));
  }
  sequence.OnComplete([this, rate = lectionContent_->correctRate()] {
    progressBar->UpdateProgress(rate, kProgressTime);
    GameManager::gameSound->Play("level_pass");
  });
}

void SnakeWinDialog::ShowCoins(int coins) {
  coinCountText->setText(fmt::format("+{}", coins));
  rubbyImage->setActive(true);
  advice->setActive(false);
}

void SnakeWinDialog::PresentOffer() {
  const auto goOn = [this] {
    Close();
    Controller().NextLevel();
  };
  const auto take = [this] { TakeCoins(EarnedCoins()); };
  offer.Present(EarnedCoins(), take, goOn);
  GainCoinWithVideoButton& doubling = *offer.getCoinVideoButton;
  // A watched video shows the button's own amount instead of EarnedCoins.
  doubling.onVideoReward = [this] { TakeCoins(offer.getCoinVideoButton->coinCount()); };
  // The retry replaces the coin video only where that button is on show, and only short of full
  // stars.
  if (Stars() == kMostStars || !doubling.node().active()) return;
  doubling.node().setActive(false);
  restartVideoButton->node().setActive(true);
  restartVideoButton->onClick.Subscribe(*this, [this] { RestartAfterVideo(); });
}

// The offer pays them, in this same frame.
void SnakeWinDialog::TakeCoins(int coins) {
  restartVideoButton->setInteractable(false);
  if (Stars() > 0) ShowCoins(coins);
  Controller().RecordPass();
}

void SnakeWinDialog::RestartAfterVideo() {
  restartVideoButton->setInteractable(false);
  offer.nothanksButton->button()->setInteractable(false);
  // The dialog may be gone when the video ends; the Ref then tests false, where a bare this would
  // dangle.
  const Ref self = *this;
  const auto replay = [self] {
    if (!self) return;
    self->Close();
    Controller().Restart();
  };
  ShowRewardedVideo(kAnalyticsTag, replay, [self] {
    if (!self) return;
    self->restartVideoButton->node().setActive(false);
    // Hands over to the coin button's own skip handling, as the retry is now hidden and the
    // decline button disabled.
    self->offer.getCoinVideoButton->onVideoSkip();
  });
}

}  // namespace Lexivo::Snake
