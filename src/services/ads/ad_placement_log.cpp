/*
 * Holds the analytics events of one placement, filed by the ad callback that sets them off, and
 * sends the matching ones when that callback comes. The category is fixed at construction and
 * copied into each event as it is added.
 */
#include "services/ads/ad_placement_log.h"

#include "framework/platform/ez_analytics.h"
#include "services/ads/game_ad_manager.h"

namespace Lexivo {

ADPlacementLogProcessor::ADPlacementLogProcessor(const std::string& placementId)
    : ADPlacementLogProcessor(placementId, GetCategory(placementId)) {}

ADPlacementLogProcessor::ADPlacementLogProcessor(std::string placementId, std::string category)
    : placementId_(std::move(placementId)), category_(std::move(category)) {}

std::string ADPlacementLogProcessor::GetCategory(const std::string& placementId) {
  if (placementId == GameAdID::BannerID) return "ad_game_page_banner";
  if (placementId == GameAdID::InterstitalLevelPassID) return "ad_level_pass_interstitial";
  if (placementId == GameAdID::RewardGameID) return "ad_game_reward";
  return "";
}

void ADPlacementLogProcessor::SendLog(const std::string& category, const std::string& action,
                                      const std::string& lable) {
  EzAnalytics::LogEvent(category, action, lable);
}

ADPlacementLogProcessor& ADPlacementLogProcessor::AddLogEvent(ADLogEventType type, std::string action,
                                                              std::string lable) {
  // A multimap keeps several events for one type, in the order added and with repeats, so
  // "show_ad" and "show_from" can both wait for OnAdShow.
  logEvents_.emplace(type, ADPlacementLogEvent{category_, std::move(action), std::move(lable)});
  return *this;
}

void ADPlacementLogProcessor::AddDefaultLogEvent() {
  // exchange sets the flag and returns its old value, so only the first call gets past this line.
  if (std::exchange(hasAddDefaultLog_, true)) return;
  AddLogEvent(ADLogEventType::OnAdShow, "show_ad", placementId_);
  AddLogEvent(ADLogEventType::OnAdClicked, "click_ad", placementId_);
}

void ADPlacementLogProcessor::OnEvent(ADLogEventType type) const {
  for (const auto& [when, event] : logEvents_) {
    // With an id such as "x", GetCategory gives an empty category, so the default events are
    // stored but this test holds them back.
    if (when == type && !event.category.empty()) SendLog(event.category, event.action, event.lable);
  }
}

}  // namespace Lexivo
