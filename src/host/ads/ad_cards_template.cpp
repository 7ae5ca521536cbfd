/*
 * Lays out the three ad cards from kit pieces and connects them to the caller's handlers. The two
 * full-screen cards share a frame, a titled card and a poster; the frame adds the FullScreenAd,
 * and each builder then fills in the buttons that it still lacks. The video card also gets a
 * VideoCountdown, which later switches between two groups of nodes built here. The banner has no
 * component of its own, just a strip with a button.
 */
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "host/ads/ad_card_parts.h"
#include "kit/kit.h"

namespace host {
namespace {

constexpr float kUnitsPerDp = 3;

Node& StandInTag(Node& parent) {
  Node& tag = kit::Picture(parent, "pill", kit::kSand).Named("StandInTag").Size(290, 72);
  kit::Number(tag, "Stand-in ad", {.size = 40, .color = kit::kNight}).Stretch(24, 4, 24, 4);
  return tag;
}

// The scenery, the tag and the cross that both full-screen cards have.
FullScreenAd& FullScreenFrame(Node& root, kit::Scenery scenery, const AdHandlers& handlers) {
  // FullScreenAd looks up this InputCapture on its own node to hear the back key, so both belong
  // on the root.
  kit::CatchTouches(kit::Screen(root)).Add<InputCapture>();
  kit::Backdrop(root, scenery, 0.35f);
  StandInTag(root).Anchor(kTopLeft).At(204, -kit::kCornerInset);
  auto& ad = root.Add<FullScreenAd>();
  // The component's fields are set after Add, and its WhenCreated reads the handlers and all three
  // buttons. A builder that uses this frame must therefore still set `picture` and
  // `continueButton`.
  ad.handlers = handlers;
  ad.closeButton =
      kit::RoundButton(root, "close").Named("CloseButton").Anchor(kTopRight).At(-kit::kCornerInset, -kit::kCornerInset);
  return ad;
}

// A framed view with something shining in it.
Piece<Button> Poster(Node& card, std::string_view scenery, std::string_view emblem) {
  Piece<Button> poster = kit::BlankButton(card, 740, 520, kit::Sound::Silent).Named("Poster");
  Node& face = *poster->face;
  kit::Picture(face, "rounded", kit::kSand).Stretch();
  // The inset of 12 leaves a border of the sand picture visible as the frame.
  kit::Picture(face, scenery).Stretch(12)->fit = ImageFit::Cover;
  kit::Rays(face, 490);
  kit::Icon(face, emblem, 260);
  kit::Twinkles(face, 660, 440);
  return poster;
}

Node& TitledCard(Node& root, std::string title) {
  Node& card = kit::Card(root, 860, 1180).At(0, -40);
  kit::Ribbon(card, std::move(title), 1000).Anchor(kTop).At(0, -10);
  return card;
}

}  // namespace

void BuildBannerCard(Node& root, const BannerSpot& spot, const Action& onClick) {
  kit::Screen(root);
  const Vec2 edge = spot.atTop ? kTop : kBottom;
  // Turns screen pixels into the root's units: 120 pixels on a screen 2400 high, with a root 1920
  // high, give 96.
  const float offset = spot.offsetPixels * root.size().y / Screen::Size().y;
  Node& strip = root.Child("Strip").Anchor(edge).Pivot(edge).Size(root.size().x, spot.heightDp * kUnitsPerDp);
  // A positive offset moves the strip inwards from its edge, which is downwards, so negative, at
  // the top. The image must take raycasts for the button to be pressed anywhere on the strip.
  strip.At(0, spot.atTop ? -offset : offset).Add<Image>(kit::kNight).raycastTarget = true;
  strip.Add<Button>().onClick.Subscribe(onClick);
  // Anchored to both top corners, so a width of 0 spans the whole strip.
  kit::Shade(strip, kit::kSand).Anchor(kTopLeft, kTopRight).Pivot(kTop).Size(0, 4);
  kit::Icon(strip, "dove", 104).At(-450, -2);
  kit::Title(strip, "Peace be with you", {.size = 52, .outline = kit::kNoOutline, .align = kLeft})
      .Size(540, 66)
      .At(-100, 22);
  kit::Body(strip, "A banner would appear here.", {.size = 34, .color = kit::kSand, .align = kLeft})
      .Size(540, 48)
      .At(-100, -34);
  StandInTag(strip).At(350, -2);
}

void BuildInterstitialCard(Node& root, const AdHandlers& handlers) {
  FullScreenAd& ad = FullScreenFrame(root, kit::Scenery::NightGarden, handlers);
  Node& card = TitledCard(root, "A Short Rest");
  ad.picture = Poster(card, "backdrop_dawn", "dove").At(0, 210);
  kit::Heading(card, "Take a quiet breath", {.size = 64}).At(0, -130);
  kit::Body(card, "An advertisement would appear here.", {.size = 42, .color = kit::kSoftInk})
      .Size(740, 110)
      .At(0, -230);
  ad.continueButton = kit::MainButton(card, "Continue").Named("ContinueButton").At(0, -430);
}

void BuildVideoCard(Node& root, const AdHandlers& handlers) {
  FullScreenAd& ad = FullScreenFrame(root, kit::Scenery::LamplitStudy, handlers);
  Node& card = TitledCard(root, "Reward Video");
  ad.picture = Poster(card, "backdrop_fields", "gift").At(0, 210);
  auto& countdown = root.Add<VideoCountdown>();
  countdown.onFinished = handlers.onWatched;
  // The countdown writes to `progress` and `secondsLeft` as soon as it is created, so both must be
  // set in this builder.
  countdown.progress = kit::ProgressBar(card, 740, kit::Ground::Paper).At(0, -120).fill;

  Node& playing = card.Child("Playing");
  Node& dial = kit::Icon(playing, "tile_gold", 190).At(0, -280);
  countdown.secondsLeft =
      kit::Number(dial, "", {.size = 96, .color = kit::kInk}).Named("SecondsLeft").Size(140, 130).At(0, 5);
  kit::Body(playing, "Watch to the end for your reward.\nClosing now skips it.", {.size = 42})
      .Size(740, 130)
      .At(0, -460);
  countdown.playing = playing;

  // Starts inactive, which keeps its ContinueButton out of reach until the countdown ends. The
  // CloseButton belongs to the frame and works all along; closing early simply never reaches
  // onWatched.
  Node& finished = card.Child("Finished").Inactive();
  kit::Heading(finished, "Reward earned!", {.size = 64, .color = kit::kDeepGreen}).At(0, -255);
  ad.continueButton = kit::MainButton(finished, "Continue").Named("ContinueButton").At(0, -430);
  countdown.finished = finished;
}

}  // namespace host
