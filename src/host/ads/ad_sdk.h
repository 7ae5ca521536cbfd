#pragma once

#include <map>
#include <mutex>
#include <string>

#include "host/ads/ad_cards.h"
#include "host/host.h"

namespace host {

// The stand-in ad network. Any thread may call it; listeners hear from the host's own thread.
// A placement that has been asked to load keeps itself loaded: it loads again after every show.
class AdSdk {
 public:
  static AdSdk& Get();

  // `config` is the text of the configuration file. A placement that it leaves out or switches off never loads.
  void Init(const std::string& config, const Value& initListener);
  std::string ConfigName() const;
  std::string ConfigVersion() const;
  void SetSupply(AdSupply supply);

  void SetListener(const std::string& id, Value listener);
  void SetBannerHeight(const std::string& id, int heightDp);
  void Load(const std::string& id);
  bool IsValid(const std::string& id);
  // An interstitial or a rewarded video.
  void Show(const std::string& id);
  void ShowBanner(const std::string& id, bool atTop, int offsetPixels);
  void HideBanner(const std::string& id);
  // Forgets what is loaded.
  void Reset();

 private:
  enum class Format { Off, Banner, Interstitial, Rewarded };
  struct Error;
  struct Placement {
    Format format = Format::Off;
    Value listener;
    int bannerHeightDp = BannerSpot().heightDp;
    bool wanted = false;
    bool loaded = false;
  };

  // These need the lock held.
  void Fill(Placement& placement);
  bool BeginShow(Placement& placement, bool asBanner);
  void CloseBanner();
  void Report(const Placement& placement, const char* callback);
  void Report(const Placement& placement, const Error& error);

  // What a card does when the player acts on it.
  Action Reporter(const std::string& id, const char* callback);
  void CloseFullScreen(const std::string& id);

  mutable std::mutex mutex_;
  std::map<std::string, Placement> placements_;  // Entries are never removed.
  std::string configName_;
  std::string configVersion_;
  AdSupply supply_ = AdSupply::Fill;
  const Placement* banner_ = nullptr;
  const Placement* fullScreen_ = nullptr;
};

}  // namespace host
