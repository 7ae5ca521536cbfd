/*
 * Turns the SDK's callbacks for one ad into an analytics event, a console line and an event for
 * the game. On the way out, ShowAd hands the placement to GameAdManager, which checks that the ad
 * is ready. On the way back, the SDK calls the placement that Adopt made its listener. Analytics
 * go out only once RegisterLogEvent has made the processor, so register and subscribe before
 * ShowAd.
 */
#include "services/ads/ad_placement.h"

#include "framework/platform/ez_analytics.h"
#include "game/manager/game_manager.h"
#include "game/player/player_data.h"
#include "services/ads/sdk/ad_log.h"
#include "services/ads/sdk/tovalo_ad.h"

namespace Lexivo {
namespace {

namespace AdLog = ADSDKv3::AdLog;

// A player who asks for this many videos in the first week is reported to marketing.
constexpr int kKeenViewerVideos = 56;

// The two trackers get the whole name, while the game's own analytics get the same name split into
// category and action.
void ReportKeenViewer() {
  constexpr char kEvent[] = "act_user_marketing_rewarded_ads_user";
  EzAnalytics::FBLogEvent(kEvent);
  EzAnalytics::AFLogEvent(kEvent);
  ADPlacementLogProcessor::SendLog("act_user_marketing", "rewarded_ads_user", "");
}

}  // namespace

AdPlacement::AdPlacement(std::string placementId, std::string adType)
    : placementId_(std::move(placementId)), adType_(std::move(adType)) {}

void AdPlacement::Listen(const std::shared_ptr<AdPlacement>& placement) {
  ADSDKv3::TovaloAd::Get().SetADListener(placement->PlacementID(), placement);
}

ADPlacementLogProcessor& AdPlacement::RegisterLogEvent(const std::string& category) {
  // The category counts only in the call that makes the processor. After RegisterLogEvent("a"), a
  // call with "b" returns the processor that still uses "a".
  if (!placementLog_) placementLog_.emplace(placementId_, category).AddDefaultLogEvent();
  return *placementLog_;
}

ADPlacementLogProcessor& AdPlacement::RegisterLogEvent() {
  return RegisterLogEvent(ADPlacementLogProcessor::GetCategory(placementId_));
}

// The game's handlers run last, so the analytics event and the console line are already out
// whatever a handler does.
void AdPlacement::OnADLoaded(const std::string& platform) {
  SendLogEvents(ADLogEventType::OnAdLoad);
  Log("OnADLoaded", platform);
  OnADLoadedEvent(platform);
}

void AdPlacement::OnError(const std::string& platform, const AdError& adError) {
  SendLogEvents(ADLogEventType::OnAdLoadFailed);
  Log("OnError", platform, ", msg = " + adError.Msg);
  OnADErrorEvent(platform, adError);
}

void AdPlacement::OnADShow(const std::string& platform) {
  SendLogEvents(ADLogEventType::OnAdShow);
  Log("OnADShow", platform);
  OnADShowEvent(platform);
}

void AdPlacement::OnADClick(const std::string& platform) {
  Log("OnADClick", platform);
  SendLogEvents(ADLogEventType::OnAdClicked);
  OnADClickEvent(platform);
}

void AdPlacement::OnADClose(const std::string& platform) {
  SendLogEvents(ADLogEventType::OnAdClosed);
  Log("OnADClose", platform);
  OnADCloseEvent(platform);
}

void AdPlacement::ShowAd() {
  // Sent before GameAdManager::ShowAd looks at readiness, so an event added for Start counts
  // attempts, even those that show nothing. The default events include none for Start.
  SendLogEvents(ADLogEventType::Start);
  AdLog::Log("[adui] Try To ShowAD type = {}, id = {}", adType_, placementId_);
  GameAdManager::ShowAd(*this);
}

// The log processor is kept, so callbacks that arrive later still send their analytics events.
void AdPlacement::Dispose() {
  OnADClickEvent.Clear();
  OnADCloseEvent.Clear();
  OnADLoadedEvent.Clear();
  OnADErrorEvent.Clear();
  OnADShowEvent.Clear();
}

void AdPlacement::SendLogEvents(ADLogEventType type) const {
  if (placementLog_) placementLog_->OnEvent(type);
}

void AdPlacement::Log(std::string_view callback, const std::string& platform, const std::string& more) const {
  AdLog::Log("[adui] {} type = {}, platform = {}, id = {}{}", callback, adType_, platform, placementId_, more);
}

std::shared_ptr<BannerPlacement> BannerPlacement::Create(const std::string& placementId) {
  return Adopt(new BannerPlacement(placementId));
}

void BannerPlacement::ShowAd() {
  // The check comes before the base call, so with ads removed no Start event is sent either.
  if (!GameAdManager::isRemoveAds()) AdPlacement::ShowAd();
}

std::shared_ptr<InterstitialPlacement> InterstitialPlacement::Create(const std::string& placementId) {
  return Adopt(new InterstitialPlacement(placementId));
}

void InterstitialPlacement::ShowAd() {
  if (!GameAdManager::isRemoveAds()) AdPlacement::ShowAd();
}

std::shared_ptr<RewardPlacement> RewardPlacement::Create(const std::string& placementId) {
  return Adopt(new RewardPlacement(placementId));
}

bool RewardPlacement::IsCanShowAD(const std::string& placementId, const std::string& adFrom) {
  // Every call sends this, so asking again just to poll readiness raises the count.
  ADPlacementLogProcessor::SendLog("ad_game_reward", "call_ad", adFrom);
  return GameAdManager::IsCanShowAD(placementId);
}

ADPlacementLogProcessor& RewardPlacement::RegisterDefaultLogEvent(const std::string& adFrom) {
  // For "gift", a show sends "show_ad" with the placement id, then "show_from" with "gift". Call
  // it once for each placement, since a second call adds both events again and they would go out
  // twice.
  return RegisterLogEvent()
      .AddLogEvent(ADLogEventType::OnAdShow, "show_from", adFrom)
      .AddLogEvent(ADLogEventType::OnAdClicked, "click_ad_from", adFrom);
}

void RewardPlacement::OnADClose(const std::string& platform) {
  // Passes on the flag as it stands now, so the completed callback has to arrive before the close
  // for the handler to get true.
  OnAdRewardCloseEvent(platform, isComplete);
  AdPlacement::OnADClose(platform);
  AdLog::Log("[adui] RewardAd Closed Platform:{},isComplete:{}", platform, isComplete ? "True" : "False");
}

// Raises no event for the game. The result waits in isComplete until OnADClose delivers it.
void RewardPlacement::OnRewardedVideoCompleted(const std::string& /*platform*/) {
  SendLogEvents(ADLogEventType::OnADRewarded);
  isComplete = true;
}

void RewardPlacement::ShowAd() {
  AdPlacement::ShowAd();
  PlayerData& player = *GameManager::playerData;
  player.setRewardVideoCount(player.rewardVideoCount() + 1);
  // Equality makes the report go out as the count moves from 55 to 56, and not again at 57. A
  // player who gets to 56 after the first week is not reported.
  if (player.rewardVideoCount() == kKeenViewerVideos && player.IsIn7Day()) ReportKeenViewer();
}

void RewardPlacement::Dispose() {
  OnAdRewardCloseEvent.Clear();
  AdPlacement::Dispose();
}

}  // namespace Lexivo
