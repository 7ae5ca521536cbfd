/*
 * Keeps the state of every ad placement and plays the ad network's part towards the game. Init
 * gives placements their formats, Load fills them, and a show uses up the loaded ad, reports it
 * and hands a card to the main thread. The card's handlers later come back through Reporter and
 * CloseFullScreen, which take the lock again and, after a full-screen ad, refill the placement.
 * One mutex guards all of this state, and the private helpers called under it must not lock it
 * themselves.
 */
#include "host/ads/ad_sdk.h"

#include "engine/storage/json.h"
#include "host/threads.h"

namespace host {

struct AdSdk::Error {
  static const Error kInitFailed, kNotLoaded, kWrongFormat, kNoFill, kSwitchedOff, kShowFailed;

  // The methods capture copies of the code and the message pointer, so the object does not depend
  // on this Error.
  Value ToObject() const {
    return std::make_shared<Bridge::Object>(
        "com.tovalo.adsdk.common.AdError",
        Bridge::Methods{{"getCode", [code = code](const Args&) { return code; }},
                        {"getMsg", [message = message](const Args&) { return message; }}});
  }

  int code;
  const char* message;
};

const AdSdk::Error AdSdk::Error::kInitFailed{1001, "the configuration is missing or malformed"};
const AdSdk::Error AdSdk::Error::kNotLoaded{1100, "the ad is not loaded"};
const AdSdk::Error AdSdk::Error::kWrongFormat{1101, "the placement is of another format"};
const AdSdk::Error AdSdk::Error::kNoFill{1200, "there is no ad to load"};
const AdSdk::Error AdSdk::Error::kSwitchedOff{1201, "the placement is switched off"};
const AdSdk::Error AdSdk::Error::kShowFailed{2110, "the ad cannot be shown"};

namespace {

// The ad network's name, as listeners hear it.
constexpr char kPlatform[] = "stand_in";

struct PlacementConfig {
  std::string id;
  std::string type;
  bool enabled = true;
};

struct Config {
  std::string name;
  std::string version;
  std::vector<PlacementConfig> placements;
};

void ReadFields(const JsonReader& json, PlacementConfig& placement) {
  json.Read("id", placement.id);
  json.Read("type", placement.type);
  json.Read("enabled", placement.enabled);
}

void ReadFields(const JsonReader& json, Config& config) {
  json.Read("name", config.name);
  json.Read("version", config.version);
  json.Read("placements", config.placements);
}

Static<AdSdk> sdk;

}  // namespace

AdSdk& AdSdk::Get() { return *sdk; }

void AdSdk::Init(const std::string& config, const Value& initListener) {
  const std::optional<Config> parsed = ParseRecord<Config>(config);
  // Returns before anything is changed, so a malformed configuration leaves the earlier one in
  // force.
  if (!parsed) return CallBack(initListener, "onError", {Error::kInitFailed.ToObject()});
  const std::lock_guard lock(mutex_);
  configName_ = parsed->name;
  configVersion_ = parsed->version;
  for (const auto& [id, type, enabled] : parsed->placements) {
    // Off comes first, so a disabled placement or an unknown type stays off: "banner" with
    // `enabled` false ends as Off. An existing entry is reused, which keeps a listener or banner
    // height that was set before Init.
    Format& format = placements_[id].format = Format::Off;
    if (enabled && type == "banner") format = Format::Banner;
    if (enabled && type == "interstitial") format = Format::Interstitial;
    if (enabled && type == "rewarded") format = Format::Rewarded;
  }
  CallBack(initListener, "onSuccess");
}

std::string AdSdk::ConfigName() const {
  const std::lock_guard lock(mutex_);
  return configName_;
}

std::string AdSdk::ConfigVersion() const {
  const std::lock_guard lock(mutex_);
  return configVersion_;
}

void AdSdk::SetSupply(AdSupply supply) {
  const std::lock_guard lock(mutex_);
  supply_ = supply;
  for (auto& [id, placement] : placements_) {
    // `wanted` survives a time without supply, so when ads return, the placements that were asked
    // to load are filled without a new Load. Under Fail they fill too, since only showing fails
    // then.
    if (supply == AdSupply::None) {
      placement.loaded = false;
    } else if (placement.wanted && !placement.loaded) {
      Fill(placement);
    }
  }
}

void AdSdk::SetListener(const std::string& id, Value listener) {
  const std::lock_guard lock(mutex_);
  // The old listener is the game's: it is let go after the lock.
  std::swap(placements_[id].listener, listener);
}

void AdSdk::SetBannerHeight(const std::string& id, int heightDp) {
  const std::lock_guard lock(mutex_);
  placements_[id].bannerHeightDp = heightDp;
}

void AdSdk::Load(const std::string& id) {
  const std::lock_guard lock(mutex_);
  Fill(placements_[id]);
}

bool AdSdk::IsValid(const std::string& id) {
  const std::lock_guard lock(mutex_);
  // An id not seen before gets an entry here, switched off and not loaded, so the answer is false.
  return placements_[id].loaded;
}

void AdSdk::Show(const std::string& id) {
  const std::lock_guard lock(mutex_);
  Placement& placement = placements_[id];
  if (!BeginShow(placement, /*asBanner=*/false)) return;
  // Blocks other full-screen shows until CloseFullScreen. The pointer stays valid because a
  // std::map does not move its entries when others are added.
  fullScreen_ = &placement;
  Report(placement, "onADShow");
  // The handlers carry the id and look the placement up again when they run, long after this lock
  // is released.
  const AdHandlers handlers{.onClick = Reporter(id, "onADClick"),
                            .onWatched = Reporter(id, "onRewardedVideoCompleted"),
                            .onClose = [this, id] { CloseFullScreen(id); }};
  const auto show = placement.format == Format::Rewarded ? &ShowVideoCard : &ShowInterstitialCard;
  // Show may be called from any thread, but the card's nodes belong to the main one.
  OnMainThread([show, handlers] { show(handlers); });
}

void AdSdk::ShowBanner(const std::string& id, bool atTop, int offsetPixels) {
  const std::lock_guard lock(mutex_);
  Placement& placement = placements_[id];
  if (!BeginShow(placement, /*asBanner=*/true)) return;
  // Showing the same banner again reports no onADClose; ShowBannerCard replaces the old card by
  // itself.
  if (banner_ != &placement) CloseBanner();
  banner_ = &placement;
  Report(placement, "onADShow");
  const BannerSpot spot{.atTop = atTop, .offsetPixels = offsetPixels, .heightDp = placement.bannerHeightDp};
  OnMainThread([spot, onClick = Reporter(id, "onADClick")] { ShowBannerCard(spot, onClick); });
  // A banner loads its next ad while it is still showing, whereas a full-screen ad waits until it
  // is closed.
  Fill(placement);
}

void AdSdk::HideBanner(const std::string& id) {
  const std::lock_guard lock(mutex_);
  if (banner_ == &placements_[id]) CloseBanner();
}

void AdSdk::Reset() {
  const std::lock_guard lock(mutex_);
  // Clearing `wanted` too keeps a later SetSupply from filling these again.
  for (auto& [id, placement] : placements_) placement.wanted = placement.loaded = false;
}

void AdSdk::Fill(Placement& placement) {
  if (placement.format == Format::Off) return Report(placement, Error::kSwitchedOff);
  // Set before the supply is checked, so a load that finds no ad is made up for by SetSupply.
  placement.wanted = true;
  // A load during the placement's own show is only noted; CloseFullScreen carries it out.
  if (&placement == fullScreen_) return;
  if (supply_ == AdSupply::None) return Report(placement, Error::kNoFill);
  placement.loaded = true;
  Report(placement, "onADLoaded");
}

// Uses up the loaded ad, or reports why it cannot be shown.
bool AdSdk::BeginShow(Placement& placement, bool asBanner) {
  if (!placement.loaded) {
    Report(placement, Error::kNotLoaded);
  } else if (asBanner != (placement.format == Format::Banner)) {
    // Neither this failure nor the next uses up the ad: it stays loaded and can be shown later.
    Report(placement, Error::kWrongFormat);
  } else if (supply_ == AdSupply::Fail || (!asBanner && fullScreen_)) {
    Report(placement, Error::kShowFailed);
  } else {
    placement.loaded = false;
    return true;
  }
  return false;
}

void AdSdk::CloseBanner() {
  if (!banner_) return;
  Report(*std::exchange(banner_, nullptr), "onADClose");
  OnMainThread(&HideBannerCard);
}

// Runs with the lock held, so the listener must be called from elsewhere: one that ran right here
// and called back into AdSdk would lock `mutex_` twice.
void AdSdk::Report(const Placement& placement, const char* callback) {
  CallBack(placement.listener, callback, {kPlatform});
}

void AdSdk::Report(const Placement& placement, const Error& error) {
  CallBack(placement.listener, "onError", {kPlatform, error.ToObject()});
}

Action AdSdk::Reporter(const std::string& id, const char* callback) {
  // Runs later, when the player acts on a card, so it takes the lock itself and must not be called
  // with the lock held.
  return [this, id, callback] {
    const std::lock_guard lock(mutex_);
    Report(placements_[id], callback);
  };
}

void AdSdk::CloseFullScreen(const std::string& id) {
  const std::lock_guard lock(mutex_);
  // Must come before Fill, which loads nothing for the placement that is on screen. The listener
  // hears onADClose first, then the outcome of the new load.
  fullScreen_ = nullptr;
  Report(placements_[id], "onADClose");
  Fill(placements_[id]);
}

}  // namespace host
