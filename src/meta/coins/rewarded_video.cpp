#include "meta/coins/rewarded_video.h"

#include "services/ads/ad_placement.h"

namespace Lexivo {

bool CanShowRewardedVideo(const std::string& adFrom) {
  return RewardPlacement::IsCanShowAD(GameAdID::RewardGameID, adFrom);
}

void ShowRewardedVideo(const std::string& adFrom, engine::Action onReward, engine::Action onSkip) {
  const auto video = RewardPlacement::Create(GameAdID::RewardGameID);
  // The placement owns its handlers, so they may point at it. Disposing it makes the first ending the only one.
  RewardPlacement* placement = video.get();
  const auto end = [placement, onReward = std::move(onReward), onSkip = std::move(onSkip)](bool watched) {
    placement->Dispose();
    if (const engine::Action& action = watched ? onReward : onSkip) action();
  };
  video->OnAdRewardCloseEvent.Subscribe([end](const std::string&, bool isComplete) { end(isComplete); });
  video->OnADErrorEvent.Subscribe([end](const std::string&, const AdError&) { end(false); });
  // Once it plays, an error is about loading the next video and must not cost the player this reward.
  video->OnADShowEvent.Subscribe([placement](const std::string&) { placement->OnADErrorEvent.Clear(); });
  video->RegisterDefaultLogEvent(adFrom);

  const bool ready = GameAdManager::IsCanShowAD(GameAdID::RewardGameID);
  video->ShowAd();
  if (!ready && video->OnAdRewardCloseEvent.HasListeners()) end(false);
}

}  // namespace Lexivo
