/*
 * Slides a wheel button in after enough misses by a player with under 300 coins, and out again
 * after ten seconds or a click. The caller keeps the count of misses and replaces it with what
 * SetFailCount returns.
 */
#include "meta/wheels/turn_table_button.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "framework/platform/ez_analytics.h"
#include "game/managers.h"
#include "game/play/game_controller.h"
#include "services/ads/game_ad_manager.h"

namespace Lexivo {
namespace {

constexpr int kFailCountOnceIgnored = 3;
constexpr int kRichEnough = 300;  // Coins.
constexpr float kOfferTime = 10;

void Log(const std::string& action) {
  EzAnalytics::LogEvent("scr_game", action, GameManager::gameLevel->CurLevelName());
}

}  // namespace

void TurnTableButtonImage::StartRotate() {
  curSpeed_ = startSpeed;
  // A straight slow-down: 360 degrees a second over 10 seconds turns the icon about 1800 degrees,
  // five rounds.
  deltaSpeed_ = startSpeed / continueTime * Clock::kFixedStep;
}

void TurnTableButtonImage::EachFixedStep() {
  if (curSpeed_ <= 0) return;
  node().Turned(node().localRotation().z + curSpeed_ * Clock::kFixedStep);
  curSpeed_ = std::max(0.f, curSpeed_ - deltaSpeed_);
}

void TurnTableButton::WhenStarted() {
  node().Get<Button>()->onClick.Subscribe(*this, [this] { OnClick(); });
}

// A count that meets the limit while the player is rich is returned as it is, so the offer comes
// on the first call after the coins drop below 300.
int TurnTableButton::SetFailCount(int failCount) {
  if (isShowing_) return 0;
  if (failCount < failCountToShow_ || GameManager::playerData->coin() >= kRichEnough) return failCount;
  Show();
  return 0;
}

void TurnTableButton::Show() {
  Log("show_button_wheel");
  isShowing_ = true;
  rotateImage->StartRotate();
  slide_ = Animate(*this).MoveX(0, 0.5f).Delay(0.1f);
  After(kOfferTime, [this] { NoClickClose(); });
}

void TurnTableButton::Hide() {
  rotateImage->StopRotate();
  slide_.Kill();
  // isShowing_ holds until the slide ends, so misses made meanwhile count as 0.
  slide_ = Animate(*this).MoveX(hiddenX, 1).OnComplete([this] { isShowing_ = false; });
}

void TurnTableButton::NoClickClose() {
  failCountToShow_ = kFailCountOnceIgnored;
  Hide();
}

void TurnTableButton::OnClick() {
  // Otherwise the ten-second timer would still run NoClickClose and lower the limit to 3.
  CancelTimedCalls();
  failCountToShow_ = kUsualFailCount;
  Hide();
  Log("click_button_wheel");
  GameAdManager::CloseBannerAd(GameAdID::BannerID);
  GameManager::gameDialog->Open("TurnTableDialog", {}, [] {
    if (GameController* game = GameController::GetInstance()) game->CheckShowBanner();
  });
}

}  // namespace Lexivo
