#pragma once

#include "host/prelude.h"

// What shows in place of real ads. Main thread only.
namespace host {

struct BannerSpot {
  bool atTop = false;
  int offsetPixels = 0;  // From that edge of the screen.
  int heightDp = 50;
};

// The node "HostBanner". It replaces the banner that is showing.
void ShowBannerCard(const BannerSpot& spot, const Action& onClick);
void HideBannerCard();

struct AdHandlers {
  Action onClick;
  Action onWatched;  // A video has played to its end.
  Action onClose;
};

// The node "HostAd", which takes all input until the player closes it: by its "CloseButton", by the back key or, once
// there is nothing left to watch, by its "ContinueButton".
void ShowInterstitialCard(const AdHandlers& handlers);
void ShowVideoCard(const AdHandlers& handlers);

}  // namespace host
