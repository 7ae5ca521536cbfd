/*
 * Runs the scene of one challenge: its level number, the banner, the hint and delete buttons, the
 * question before leaving and the win. The bottom area passes button presses to the active stage
 * and shifts when the banner comes or goes. The controller remembers whether a banner shows, so
 * that each change moves the layout once, and whether the challenge is solved, which blocks
 * leaving while the win dialog is on its way.
 */
#include "modes/challenge/challenge_controller.h"

#include "game/managers.h"
#include "modes/challenge/puzzle/challenge_operation.h"
#include "services/ads/ad_placement.h"

namespace Lexivo {
namespace {
constexpr Vec2 kBannerRoom{0, 90};
}

void ChallengeBottomContent::WhenStarted() {
  // Raises only the bottom edge. An area 1000 high gets a bottom offset of 513.
  node().setOffsets({node().offsetMin().x, node().size().y * bottomMarginProportion}, node().offsetMax());
}

// The picture stage takes precedence if both are active. With neither active the result is null
// and the callers ignore the press.
ChallengeOperation* ChallengeBottomContent::ActiveStage() const {
  if (picOperation->isActive()) return picOperation.get();
  return quizOperation->isActive() ? quizOperation.get() : nullptr;
}

void ChallengeBottomContent::OnHintClick() {
  if (auto* stage = ActiveStage()) stage->HintClick();
}

void ChallengeBottomContent::OnDeleteClick() {
  if (auto* stage = ActiveStage()) stage->DeleteClick();
}

void ChallengeBottomContent::ChangeLayoutBanner(bool show) {
  // The change is relative: showing adds 90 and hiding takes it away again, so calls must
  // alternate. Two shows in a row would add 180.
  const Vec2 change = show ? kBannerRoom : -kBannerRoom;
  node().setOffsets(node().offsetMin() + change, node().offsetMax());
  node().setSizeDelta(node().sizeDelta() + change);
}

void ChallengeController::DoAwake() {
  BaseController::DoAwake();
  GameManager::gameMusic->PlayGame();
  chapterText->setText("Level " + std::to_string(GameManager::playerData->currentChallengeIndex() + 1LL));
}

void ChallengeController::WhenStarted() {
  // The first challenge is played without a banner.
  if (GameManager::playerData->currentChallengeIndex() == 0) return;
  const auto banner = BannerPlacement::Create(GameAdID::BannerID);
  banner->RegisterLogEvent("game_page_ad_banner").AddLogEvent(ADLogEventType::Start, "a1_ad_show");
  // Both handlers are subscribed before ShowAd, so an event raised during that call is not missed.
  banner->OnADShowEvent.Subscribe(*this, [this](const std::string&) { setHasAd(true); });
  banner->OnADCloseEvent.Subscribe(*this, [this](const std::string&) { setHasAd(false); });
  banner->ShowAd();
}

void ChallengeController::setHasAd(bool hasAd) {
  // Repeated events of the same kind stop here, which keeps ChangeLayoutBanner alternating.
  if (hasAd == hasAd_) return;
  hasAd_ = hasAd;
  bottomContent->ChangeLayoutBanner(hasAd);
  adEmptyObject->setActive(hasAd);
}

void ChallengeController::EachFrame() {
  if (GameManager::gameDialog->BackPressedOnScene()) CloseClick(false);
}

void ChallengeController::CloseClick(bool /*isKeyDown*/) {
  // The stage knows that it is solved half a second before it reports it.
  if (!isGameComplete_ && !bottomContent->quizOperation->isComplete())
    GameManager::gameDialog->Open("ChallengeCloseDialog");
}

void ChallengeController::DoComplete(float delay) {
  // Set at once instead of after the delay, so that a press on close in between opens no dialog.
  isGameComplete_ = true;
  After(delay, [this] {
    DestroyAd();
    GameManager::gameDialog->Open("ChallengeWinDialog");
  });
}

void ChallengeController::WhenPaused(bool paused) {
  BaseController::WhenPaused(paused);
  if (paused && hasAd_) {
    hideBannerByPause_ = true;
    Console::Info("Challenge paused: hide the banner");
  } else if (!paused && hideBannerByPause_) {
    hideBannerByPause_ = false;
    Console::Info("Challenge resumed: show the banner");
  }
}

void ChallengeController::WhenDestroyed() {
  BaseController::WhenDestroyed();
  // Covers leaving without a win. After a win the banner has already been closed once.
  DestroyAd();
}

void ChallengeController::DestroyAd() { GameAdManager::CloseBannerAd(GameAdID::BannerID); }

}  // namespace Lexivo
