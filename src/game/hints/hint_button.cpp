/*
 * Runs two timers for the hint button: one looks for idling every 5 s, the other brings the price
 * and the countdown up to date each second. The idle check measures from `time`, which a click and
 * the glow itself both set anew.
 */
#include "game/hints/hint_button.h"

#include <fmt/core.h>

#include "game/managers.h"
#include "game/play/game_controller.h"

namespace Lexivo {
namespace {
// In seconds.
constexpr float kIdleCheckPeriod = 5;
constexpr float kIdleLimit = 10;
constexpr float kGlowStroke = 1;

constexpr Color kGlowColor{1, 1, 0, 1};
}  // namespace

void HintButton::WhenCreated() {
  ShowHintCostNormal();
  button->onClick.Subscribe(*this, [this] {
    time = Clock::RealTime();
    onClick();
  });
}

void HintButton::WhenStarted() {
  if (GameController::GetInstance()) {
    time = Clock::RealTime();
    Start(WatchForIdling());
  }
  RefreshPrice();
  Every(1, 1, [this] { RefreshPrice(); });
}

// The limit is tested only every 5 s, so the glow comes 10 to about 15 s after `time` was last
// set. Completing the game ends the watch for good.
Routine HintButton::WatchForIdling() {
  while (true) {
    co_await Seconds(kIdleCheckPeriod);
    if (GameController::GetInstance()->isGameComplete) co_return;
    if (Clock::RealTime() - time > kIdleLimit) Light();
  }
}

void HintButton::Light() {
  // A second call during the 2 s glow does nothing, or MoveY would take a half-raised bulb as its
  // resting height.
  if (std::exchange(isPlaying_, true)) return;
  time = Clock::RealTime();
  const Animate bulb(*this, shakeImage);
  bulb.ShakeRotation(kGlowStroke, {.strength = 45, .vibrato = 30});
  bulb.MoveY(shakeImage->node().localPosition().y + 12, kGlowStroke).Loops(2, Loop::Yoyo);
  bulb.Tint(kGlowColor, kGlowStroke).Loops(2, Loop::Yoyo);
  bulb.Scale(1.2f, kGlowStroke).Loops(2, Loop::Yoyo).OnComplete([this] { isPlaying_ = false; });
  Animate(*this, halo).Fade(1, kGlowStroke).Loops(2, Loop::Yoyo);
}

void HintButton::RefreshPrice() {
  const std::chrono::milliseconds remaining = GameManager::playerData->GetHintCostHavleTime();
  if (remaining.count() > 0) {
    ShowHintCostHalve(remaining);
  } else if (isHalving_) {
    ShowHintCostNormal();
  }
}

void HintButton::ShowHintCostNormal() {
  isHalving_ = false;
  timeImage->setActive(false);
  hintText->setText(std::to_string(GameManager::gameConfig->hintCost));
}

void HintButton::ShowHintCostHalve(std::chrono::milliseconds remaining) {
  // Price and badge change only on entering the period; the countdown below is rewritten at each
  // call.
  if (!std::exchange(isHalving_, true)) {
    timeImage->setActive(true);
    hintText->setText(std::to_string(GameManager::gameConfig->hintCost / 2));
  }
  const std::chrono::hh_mm_ss left(remaining);
  halveTimeText->setText(fmt::format("{:02}:{:02}", left.minutes().count(), left.seconds().count()));
}

}  // namespace Lexivo
