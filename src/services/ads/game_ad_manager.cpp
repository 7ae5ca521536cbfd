/*
 * Starts the ad SDK, preloads the ads and shows them on request. Init gives the SDK an
 * AdInitListener, whose OnSuccess calls RequestAD, so loading waits until the SDK reports that it
 * is ready. Removed ads are left out of preloading here, but ShowAd does not check for them: the
 * banner and interstitial placements do that before they call it.
 */
#include "services/ads/game_ad_manager.h"

#include "engine/app/application.h"
#include "engine/storage/settings.h"
#include "game/manager/game_config.h"
#include "game/manager/game_manager.h"
#include "game/player/player_data.h"
#include "services/ads/ad_placement.h"
#include "services/ads/sdk/ad_log.h"
#include "services/ads/sdk/tovalo_ad.h"

namespace Lexivo {

using namespace ADSDKv3;

namespace GameAdManager {
namespace {

// Only stored for its callers: ShowAd neither sets nor reads it.
Static<bool> fullSceneShowing;

}  // namespace

// Goes through the player data, which must therefore exist before RequestAD runs or a banner or
// interstitial is shown.
bool isRemoveAds() { return GameManager::playerData->isRemoveADS(); }
bool isDebug() { return GameManager::gameConfig->debug; }
bool isFullSceneShowing() { return *fullSceneShowing; }
void setIsFullSceneShowing(bool showing) { *fullSceneShowing = showing; }

// A true `debug` turns both the online and the release setting off. The "init end" line only says
// that the call returned; the outcome comes through AdInitListener.
void Init(bool debug, int abTestId) {
  AdLog::Log("[adui] GameAdManager init start");
  TovaloAd::Get().Init(TovaloAdSettings(Application::Options().identifier, Application::Options().version)
                           .SetProductionId(Settings::GetString("keys.adApp"))
                           .SetAbTestGroup(std::to_string(abTestId))
                           .SetLoadStrategy(Common::LoadStrategy::Local)
                           .SetOnline(!debug)
                           .SetUseV3(false)
                           .SetRelease(!debug)
                           .SetEventListener(std::make_shared<AdEventListener>())
                           .SetInitListener(std::make_shared<AdInitListener>()));
  AdLog::Log("[adui] GameAdManager init end");
}

void RequestAD() {
  if (!isRemoveAds()) {
    TovaloAd::Get().Load(GameAdID::BannerID);
    TovaloAd::Get().Load(GameAdID::InterstitalLevelPassID);
  }
  // Loaded even when ads are removed, in step with RewardPlacement::ShowAd, which has no such
  // check.
  TovaloAd::Get().Load(GameAdID::RewardGameID);
}

bool IsCanShowAD(const std::string& placementId) { return TovaloAd::Get().IsValid(placementId, false, placementId); }

// AdPlacement::Dispose leaves the placement listening without handlers, whereas this puts null in
// its place.
void RemoveNotify(const std::string& placementId) { TovaloAd::Get().SetADListener(placementId, nullptr); }

bool ShowAd(const AdPlacement& placement) {
  if (!IsCanShowAD(placement.PlacementID())) return false;
  // AdType is a std::string, so this compares the text and not the pointers. Interstitials and
  // rewarded videos share the other branch.
  if (placement.AdType() == BannerPlacement::kType) {
    TovaloAd::Get().ShowBannerAD(placement.PlacementID(), BannerPosition::BOTTOM, 0);
  } else {
    TovaloAd::Get().Show(placement.PlacementID());
  }
  return true;
}

void CloseBannerAd(const std::string& placementId) { TovaloAd::Get().HideBanner(placementId); }

}  // namespace GameAdManager

void AdInitListener::OnSuccess() {
  AdLog::Log("[adui] ADSDK Init Success!!!");
  GameAdManager::RequestAD();
}

void AdInitListener::OnError(const AdError& adError) { AdLog::Log("[adui] ADSDK Init Error!!!{}", adError.Msg); }

}  // namespace Lexivo
