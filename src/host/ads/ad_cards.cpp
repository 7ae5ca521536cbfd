/*
 * Opens and closes the ad overlays and runs the behaviour of the full-screen ones. The banner's
 * node is remembered here so that it can be replaced or hidden, while a full-screen card closes
 * itself. On a video card the countdown runs beside FullScreenAd, and the two share nothing but
 * the node.
 */
#include "host/ads/ad_cards.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "host/ads/ad_card_parts.h"
#include "host/overlay.h"

namespace host {
namespace {

constexpr float kVideoSeconds = 5;
constexpr char kFullScreenName[] = "HostAd";

Static<Ref<Node>> banner;

}  // namespace

void ShowBannerCard(const BannerSpot& spot, const Action& onClick) {
  HideBannerCard();
  *banner = ShowOverlay("HostBanner", Depth::Banner, [&](Node& root) { BuildBannerCard(root, spot, onClick); });
}

void HideBannerCard() {
  // The slot is emptied before the overlay closes, so a second hide finds nothing to do.
  if (const Ref<Node> showing = std::exchange(*banner, {})) CloseOverlay(*showing);
}

void ShowInterstitialCard(const AdHandlers& handlers) {
  ShowOverlay(kFullScreenName, Depth::FullScreenAd, [&](Node& root) { BuildInterstitialCard(root, handlers); });
}

void ShowVideoCard(const AdHandlers& handlers) {
  ShowOverlay(kFullScreenName, Depth::FullScreenAd, [&](Node& root) { BuildVideoCard(root, handlers); });
}

void FullScreenAd::WhenCreated() {
  picture->onClick.Subscribe(*this, handlers.onClick);
  for (Event<>* way : {&closeButton->onClick, &continueButton->onClick, &node().Get<InputCapture>()->onBack}) {
    way->Subscribe(*this, [this] { Close(); });
  }
}

void FullScreenAd::Close() {
  // Two ways of closing may fire before the node is gone, and onClose must be heard once.
  if (node().isDoomed()) return;
  CloseOverlay(node());
  handlers.onClose();
}

void VideoCountdown::EachFrame() {
  played_ = std::min(played_ + Clock::DeltaTime(), kVideoSeconds);
  ShowTimeLeft();
  if (played_ < kVideoSeconds) return;
  // Stops EachFrame, so that onFinished runs once.
  setEnabled(false);
  playing->setActive(false);
  finished->setActive(true);
  onFinished();
}

void VideoCountdown::ShowTimeLeft() {
  progress->setFillAmount(played_ / kVideoSeconds);
  // Rounded up: 3.2 seconds played leave 1.8, shown as 2, and 0 appears only at the end.
  secondsLeft->setText(std::to_string(std::lround(std::ceil(kVideoSeconds - played_))));
}

}  // namespace host
