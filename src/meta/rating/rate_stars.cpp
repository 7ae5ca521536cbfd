/*
 * Lights a row of stars in turn until one is tapped or set, then sends the player on by the number
 * given. `index_` holds how many stars are lit, and `UpdateSelected` brings every star into line
 * with it. Once `playing_` is false the animation loop ends at its next check.
 */
#include "meta/rating/rate_stars.h"

#include "framework/platform/ez_analytics.h"
#include "framework/platform/ez_device.h"
#include "game/managers.h"

namespace Lexivo {
namespace {
constexpr float kFadeTime = 0.2f;
constexpr float kAttractPeriod = 0.5f;
constexpr int kMostStarsForFeedback = 3;
}  // namespace

void RateInStore() {
  GameManager::playerData->setIsRate(true);
  EzRate::RateGame();
  GameManager::gameStatus->leaveAppAuto = true;
}

void RateStar::WhenCreated() { selectedTrasform_ = node().Find("Selected")->Get<Image>(); }

void RateStar::setIsSelected(bool selected) {
  const float alpha = selected ? 1 : 0;
  KillTweens(*selectedTrasform_);
  // Only a change fades. A repeated call has already stopped a running fade, so it sets the final
  // alpha at once.
  if (std::exchange(isSelected_, selected) != selected) {
    Animate(*this, selectedTrasform_).Fade(alpha, kFadeTime);
  } else {
    selectedTrasform_->setColor(Color().WithAlpha(alpha));
  }
}

void RateStars::WhenCreated() {
  for (RateStar* star : node().GetAllInChildren<RateStar>()) rateStars_.emplace_back(star);
}

void RateStars::WhenStarted() {
  // If `SetIndex` came first, its stars are kept and no animation starts.
  if (!playing_) return;
  UpdateSelected();
  Start(Attract());
}

Routine RateStars::Attract() {
  while (playing_) {
    UpdateSelected();
    // With five stars the count runs 0, 1, 2, 3, 4, 5 and back to 0, so the row is dark for one
    // step too.
    index_ = index_ < std::ssize(rateStars_) ? index_ + 1 : 0;
    co_await Seconds(kAttractPeriod);
  }
}

void RateStars::UpdateSelected() {
  for (int i = 0; i < std::ssize(rateStars_); ++i) rateStars_[i]->setIsSelected(i < index_);
}

void RateStars::SetIndex(int index) {
  playing_ = false;
  index_ = index + 1;
  UpdateSelected();
}

void RateStars::OnStarClick(int index) {
  SetIndex(index);
  const int stars = index + 1;
  if (dialogName == "rate") {
    EzAnalytics::LogEvent("dlg_rateus", "click_star_rate", std::to_string(stars));
  } else {
    EzAnalytics::LogEvent("dlg_feedback", "click_star_feedback", std::to_string(stars));
  }

  if (stars <= kMostStarsForFeedback) {
    // Stored before the event, since the feedback form that the event opens reads it.
    GameManager::gameStatus->rateStar = index;
    feedbackEvent();
  } else {
    closeEvent();
    RateInStore();
  }
}

}  // namespace Lexivo
