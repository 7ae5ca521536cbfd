#include "modes/snake/dialogs/snake_dialogs.h"

#include "game/managers.h"
#include "meta/coins/rewarded_video.h"
#include "modes/snake/snake_controller.h"

namespace Lexivo::Snake {
namespace {

void QuitOnClick(Button& button, Dialog& dialog) {
  button.onClick.Subscribe(dialog, [&dialog] {
    // The curtain that brings the scene would swallow the way out, and leave the run paused for good.
    if (GameManager::gameScene->loadingScene()) return;
    dialog.Close();
    Controller().QuitSnake();
  });
}

}  // namespace

void ReplayAfterVideo(Dialog& dialog, Action onSkip) {
  const Ref<Dialog> asker = dialog;
  const auto replay = [asker] {
    if (!asker) return;
    asker->Close();
    Controller().Restart();
  };
  ShowRewardedVideo(kAnalyticsTag, replay, [asker, onSkip = std::move(onSkip)] {
    if (asker) onSkip();
  });
}

void SnakeDefeatDialog::WhenCreated() {
  Dialog::WhenCreated();
  ShowButtons(CanShowRewardedVideo(kAnalyticsTag));
  restartButton->onClick.Subscribe(*this, [this] {
    restartButton->setInteractable(false);
    ReplayAfterVideo(*this, [this] { ShowButtons(false); });
  });
  QuitOnClick(*giveupButton, *this);
  QuitOnClick(*tapButton, *this);
}

void SnakeDefeatDialog::ShowButtons(bool withVideo) {
  restartButton->node().setActive(withVideo);
  giveupButton->node().setActive(withVideo);
  tapButton->node().setActive(!withVideo);
}

void SnakePausedDialog::WhenCreated() {
  Dialog::WhenCreated();
  onBackBlankClick = [] { Controller().UnPaused(); };
  resumeButton->onClick.Subscribe(*this, [this] {
    Controller().UnPaused();
    Close();
  });
  QuitOnClick(*giveupButton, *this);
}

}  // namespace Lexivo::Snake
