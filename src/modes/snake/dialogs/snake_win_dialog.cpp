#include "modes/snake/dialogs/snake_win_dialog.h"

#include "game/managers.h"
#include "meta/coins/rewarded_video.h"
#include "modes/snake/dialogs/snake_dialogs.h"
#include "modes/snake/map/snake_game_map.h"
#include "modes/snake/snake_controller.h"
#include "modes/snake/verse/lection_content.h"

namespace Lexivo::Snake {
namespace {

constexpr float kStarsDelay = 0.4f;
constexpr float kStarScale = 1.6f;
constexpr float kStarTimes[] = {0.15f, 0.2f, 0.2f};
constexpr float kProgressTime = 0.5f;
constexpr int kVideoFactor = 2;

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
  const int missed = lectionContent_->count() - lectionContent_->correctCount();
  if (missed <= 1) return kMostStars - missed;
  return lectionContent_->correctCount() > 0 ? 1 : 0;
}

int SnakeWinDialog::EarnedCoins() const {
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
  WireButtons();
  ShowButtons(CanShowRewardedVideo(kAnalyticsTag));
}

void SnakeWinDialog::AnimateStars() {
  for (const auto& star : starImage) star->setSprite(starBgSprite);
  const Tween sequence = Sequence(*this).Wait(kStarsDelay);
  for (int i = 0; i < Stars(); ++i) {
    sequence.Call([this, i] {
      starImage[i]->setSprite(starIconSprite);
      GameManager::gameSound->Play("open");
    });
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

void SnakeWinDialog::WireButtons() {
  const Action goOn = [this] {
    Close();
    Controller().NextLevel();
  };
  getCoinVideoButton->setCoinCount(kVideoFactor * coinCount);
  getCoinVideoButton->onClick = [this] { nothanksButton->button()->setInteractable(false); };
  getCoinVideoButton->onVideoReward = [this] { TakeCoins(getCoinVideoButton->coinCount()); };
  getCoinVideoButton->onVideoSkip = [this] { ShowButtons(false); };
  getCoinVideoButton->onFinish = goOn;
  restartVideoButton->onClick.Subscribe(*this, [this] { RestartAfterVideo(); });
  for (const auto& plain : {nothanksButton, tapButton2}) {
    plain->setCoinCount(EarnedCoins());
    plain->onClick = [this] { TakeCoins(EarnedCoins()); };
    plain->onFinish = goOn;
  }
}

void SnakeWinDialog::ShowButtons(bool withVideo) {
  const bool isPerfect = Stars() == kMostStars;
  getCoinVideoButton->node().setActive(withVideo && isPerfect);
  restartVideoButton->node().setActive(withVideo && !isPerfect);
  nothanksButton->node().setActive(withVideo);
  tapButton2->node().setActive(!withVideo);
}

// The button that was tapped pays them, in this same frame.
void SnakeWinDialog::TakeCoins(int coins) {
  restartVideoButton->setInteractable(false);
  getCoinVideoButton->button()->setInteractable(false);
  if (Stars() > 0) ShowCoins(coins);
  Controller().RecordPass();
}

void SnakeWinDialog::RestartAfterVideo() {
  restartVideoButton->setInteractable(false);
  nothanksButton->button()->setInteractable(false);
  ReplayAfterVideo(*this, [this] { ShowButtons(false); });
}

}  // namespace Lexivo::Snake
