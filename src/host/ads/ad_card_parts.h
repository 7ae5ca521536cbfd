#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "host/ads/ad_cards.h"

namespace host {

class FullScreenAd : public Component {
 public:
  void WhenCreated() override;

  AdHandlers handlers;
  Ref<Button> picture;
  Ref<Button> closeButton;
  Ref<Button> continueButton;

 private:
  void Close();
};

// Counts a video down, then swaps the `playing` part of its card for the `finished` one.
class VideoCountdown : public Component {
 public:
  void WhenCreated() override { ShowTimeLeft(); }
  void EachFrame() override;

  Action onFinished;
  Ref<Label> secondsLeft;
  Ref<Image> progress;
  Ref<Node> playing;
  Ref<Node> finished;

 private:
  void ShowTimeLeft();

  float played_ = 0;  // Seconds.
};

void BuildBannerCard(Node& root, const BannerSpot& spot, const Action& onClick);
void BuildInterstitialCard(Node& root, const AdHandlers& handlers);
void BuildVideoCard(Node& root, const AdHandlers& handlers);

}  // namespace host
