/*
 * Builds the coin overlay: a full-screen layer for the flying coins and two coin counters, the
 * second mirrored to the right. Each counter holds two alternative faces, one with a plus and one
 * without, and a CoinAnimation that is given the shared coin layer and the templates for a coin
 * and its firework. The finished handles end up in the dialog's `left` and `right`.
 */
#include "kit/kit.h"
#include "meta/coins/coin_animation.h"
#include "meta/coins/coin_animation_dialog.h"
#include "meta/coins/coin_counter.h"

namespace Lexivo {
namespace {

constexpr int kOverlayOrder = 20;  // Above every other dialog.

void BuildFlyingCoin(Node& root) { root.Add<CoinAnimationContent>().image = kit::Icon(root, "coin", 100); }

void BuildFirework(Node& root) {
  root.Add<AutoDestroy>().time = 0.7f;
  Piece<ParticleEmitter> sparks = kit::SparkleBurst(root, 130);
  sparks->style.lifetime = {0.4f, 0.65f};
  sparks->style.size = {28, 60};
  sparks->playWhenActivated = true;
}

// The parts are opaque, because they lie right over the scene's own counter.
Node& AddPart(Node& face, std::string name, float rightMargin) {
  Node& part = face.Child(std::move(name)).Stretch();
  kit::Picture(part, "pill", kit::kNight).Stretch(26, 13, 0, 13);
  AddCoinText(kit::Number(part, "0", {.size = 48, .outline = kit::kNoOutline}).Stretch(102, 20, rightMargin, 20));
  return part;
}

CoinAnimationDialog::Counter AddCounter(Node& screen, Node& coins) {
  const kit::CoinCounterParts parts = AddCoinCounter(screen);
  // Keeps the counter from fading when its button is disabled.
  parts.button->disabledOpacity = 1;
  // The labels of the two panels below replace this one.
  parts.amount.node().Inactive();
  Node& textPanel = AddPart(*parts.button->face, "TextPanel", 30);
  Node& addPanel = AddPart(*parts.button->face, "AddPanel", 80);
  // As a child of AddPanel the plus shows and hides with it. That panel's wider right margin, 80
  // against 30, leaves room for it.
  parts.plus.node().SetParent(&addPanel);
  // After the panels, or their opaque pills would cover the coin.
  parts.coin.node().MoveToFront();

  auto& icon = parts.coin.node().Add<CoinAnimation>();
  icon.contentParent = coins;
  icon.contentPrefab = {"FlyingCoin", BuildFlyingCoin};
  icon.fireworkEffectPrefab = {"CoinFirework", BuildFirework};
  return {parts.node(), icon, parts.button, textPanel, addPanel};
}

}  // namespace

void BuildCoinAnimationDialog(Node& root) {
  kit::Screen(root, "Dialog", kOverlayOrder);
  auto& dialog = root.Add<CoinAnimationDialog>();
  dialog.cancelByBack = false;
  dialog.playSound = false;

  Node& coins = root.Child("Coins").Stretch();
  dialog.left = AddCounter(root, coins);
  dialog.right = AddCounter(root, coins);
  const Vec2 inset = dialog.left.panel->anchoredPosition();
  // An inset of (30, -20) on the left becomes (-30, -20) on the right, so both counters sit
  // equally far from their corners.
  dialog.right.panel->Anchor(kTopRight).At(-inset.x, inset.y).Inactive();
  // The counters were added after this layer, so it has to move up again for coins to pass over
  // them.
  coins.MoveToFront();
}

}  // namespace Lexivo
