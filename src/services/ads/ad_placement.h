#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "services/ads/ad_placement_log.h"
#include "services/ads/game_ad_manager.h"

namespace Lexivo {

// One use of an ad. The newest placement for an id gets the SDK's callbacks, and the SDK keeps it alive until a newer
// one takes over, so its maker may let go of it. Main thread only.
//
//   auto video = RewardPlacement::Create(GameAdID::RewardGameID);
//   video->RegisterDefaultLogEvent("gift");
//   video->OnAdRewardCloseEvent.Subscribe([](const std::string&, bool isComplete) { ... });
//   video->ShowAd();
class AdPlacement : public ADSDKv3::Common::IADListener {
 public:
  const std::string& PlacementID() const { return placementId_; }
  // "banner", "interstitial" or "reward".
  const std::string& AdType() const { return adType_; }

  // The first call makes the processor, with its default events; later ones only return it.
  ADPlacementLogProcessor& RegisterLogEvent(const std::string& category);
  ADPlacementLogProcessor& RegisterLogEvent();

  void OnADLoaded(const std::string& platform) override;
  void OnError(const std::string& platform, const AdError& adError) override;
  void OnADShow(const std::string& platform) override;
  void OnADClick(const std::string& platform) override;
  void OnADClose(const std::string& platform) override;

  // An ad that is not ready raises no event at all.
  virtual void ShowAd();
  // Removes every handler. The placement stays the SDK's listener.
  virtual void Dispose();

  // The text is the platform: the ad network that served the ad.
  engine::Event<const std::string&> OnADClickEvent;
  engine::Event<const std::string&> OnADCloseEvent;
  engine::Event<const std::string&> OnADLoadedEvent;
  engine::Event<const std::string&, const AdError&> OnADErrorEvent;
  engine::Event<const std::string&> OnADShowEvent;

 protected:
  AdPlacement(std::string placementId, std::string adType);

  // Takes ownership of a new placement and makes it the SDK's listener for its id.
  template <class Placement>
  static std::shared_ptr<Placement> Adopt(Placement* made) {
    std::shared_ptr<Placement> placement(made);
    Listen(placement);
    return placement;
  }

  void SendLogEvents(ADLogEventType type) const;

 private:
  static void Listen(const std::shared_ptr<AdPlacement>& placement);
  void Log(std::string_view callback, const std::string& platform, const std::string& more = "") const;

  std::string placementId_;
  std::string adType_;
  std::optional<ADPlacementLogProcessor> placementLog_;
};

class BannerPlacement : public AdPlacement {
 public:
  static constexpr char kType[] = "banner";
  static std::shared_ptr<BannerPlacement> Create(const std::string& placementId);
  // Does nothing when ads are removed.
  void ShowAd() override;

 private:
  explicit BannerPlacement(const std::string& placementId) : AdPlacement(placementId, kType) {}
};

class InterstitialPlacement : public AdPlacement {
 public:
  static std::shared_ptr<InterstitialPlacement> Create(const std::string& placementId);
  // Does nothing when ads are removed.
  void ShowAd() override;

 private:
  explicit InterstitialPlacement(const std::string& placementId) : AdPlacement(placementId, "interstitial") {}
};

// Make one for each video: `isComplete` is never cleared.
class RewardPlacement : public AdPlacement {
 public:
  static std::shared_ptr<RewardPlacement> Create(const std::string& placementId);
  // Sends the "call_ad" event, then answers whether a video is ready.
  static bool IsCanShowAD(const std::string& placementId, const std::string& adFrom);

  // The default events, and with them where the video was asked for.
  ADPlacementLogProcessor& RegisterDefaultLogEvent(const std::string& adFrom);

  void OnADClose(const std::string& platform) override;
  void OnRewardedVideoCompleted(const std::string& platform) override;
  void ShowAd() override;
  void Dispose() override;

  // The platform, and whether the video was watched to the end. Raised before OnADCloseEvent.
  engine::Event<const std::string&, bool> OnAdRewardCloseEvent;
  bool isComplete = false;

 private:
  explicit RewardPlacement(const std::string& placementId) : AdPlacement(placementId, "reward") {}
};

}  // namespace Lexivo
