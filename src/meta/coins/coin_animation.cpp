/*
 * Flies pooled coins to a counter's icon and keeps the player's record in step with them. GainCoin
 * books the amount as pending, launches the coins and gives the landing to the last one; Land then
 * pulses the icon, starts a firework and credits the amount. inFlight_ holds what is booked but
 * not yet credited, so that it can still be credited if the icon is destroyed first.
 */
#include "meta/coins/coin_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tween.h"
#include "framework/geometry/ez_path.h"
#include "framework/geometry/ui_geometry.h"
#include "framework/pool/mono_pool_manager.h"
#include "game/managers.h"

namespace Lexivo {
namespace {

constexpr int kFirstPoolSize = 10;
constexpr float kCoinDiameter = 100;
constexpr int kAmountPerCoin = 10;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseTime = 0.2f;

// The shorter side decides, so that the coin fits inside: a node of 80 by 120 gives 0.8.
float ScaleToFit(const Node& node) { return std::min(node.size().x, node.size().y) / kCoinDiameter; }

// The side, in world units, of the square in which the coins pop up.
float ScatterOf(int coins) { return coins == 1 ? 0 : std::max(static_cast<float>(coins - 1) * 0.4f, 1.2f); }

std::vector<Vec3> DippingPath(Vec3 start, Vec3 end) {
  constexpr int kSegments = 20;
  // Midway across, and below the start by a third of the height difference: from y 0 to y 9 it
  // lies at -3, so the coin dips before it rises. Between equal heights the path is straight.
  const Vec3 control{(start.x + end.x) / 2, start.y - std::abs(start.y - end.y) / 3, 0};
  return EzBezier::GetBeizerList(start, control, end, kSegments);
}

}  // namespace

CoinAnimationContent& CoinAnimationContent::Create(Node& parent, const Template<CoinAnimationContent>& from) {
  return TakeFromPool(parent, from, kFirstPoolSize);
}

void CoinAnimationContent::Play(Vec3 startPosition, float startScale, const Node& endTransform, const Flight& flight,
                                Action onComplete) {
  Play(startPosition, RectTransformExtension::GetCenterPosition(endTransform), startScale, ScaleToFit(endTransform),
       flight, std::move(onComplete));
}

void CoinAnimationContent::Play(const Node& startTransform, const Node& endTransform, const Flight& flight,
                                Action onComplete) {
  Play(RectTransformExtension::GetCenterPosition(startTransform), ScaleToFit(startTransform), endTransform, flight,
       std::move(onComplete));
}

void CoinAnimationContent::Play(Vec3 startPosition, Vec3 endPosition, float startScale, float endScale,
                                const Flight& flight, Action onComplete) {
  // Unseen until it pops up, whatever size its last flight left it at.
  node().Scaled(0).Turned(0).setWorldPosition(startPosition);
  const Animate coin(*this);
  // Without the SCALE flag the duration is 0, so the coin appears at its full size as soon as the
  // delay is over.
  coin.Scale(startScale, flight.startType & SCALE ? flight.startTime : 0).Delay(flight.delay).Ease(Ease::OutBack);
  if (flight.startType & ROTATE) coin.Spin({0, 720, 0}, flight.startTime).Delay(flight.delay);

  // The tweens are separate and ordered by their delays alone, so this has to cover every earlier
  // phase. A delay of 0.5 with the default start and keep times gives 0.9.
  const float takeOff = flight.delay + flight.startTime + flight.keepTime;
  coin.Scale(endScale, flight.time).Delay(takeOff);
  const Tween move = flight.useBeizer ? coin.WorldPath(DippingPath(startPosition, endPosition), flight.time)
                                      : coin.MoveWorld(endPosition, flight.time);
  // Recycling comes last, because another flight may take the coin once it is back in the pool.
  move.Delay(takeOff).Ease(Ease::OutCubic).OnComplete([this, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    MonoPoolManager::instance()->Recycle(this);
  });
}

void CoinAnimation::GainCoin(int amount, const std::string& from, Vec2 centerPosition, float time, float delay,
                             float minScale, float maxScale, Action onComplete) {
  // A negative amount counts as 0. One coin flies even then, so that `onComplete` still gets its
  // turn.
  amount = std::max(amount, 0);
  GameManager::playerData->AddPendingCoins(amount);
  inFlight_ += amount;

  const Action land = [this, amount, from, onComplete = std::move(onComplete)] { Land(amount, from, onComplete); };
  // One coin for every 10, up to maxCount: 35 sends 3, and 500 sends 6 by default. There is at
  // least one, since the landing hangs on it.
  const int coins = std::max(1, std::min(amount / kAmountPerCoin, maxCount));
  // Half the side, as offsets go both ways. Six coins scatter up to 1 from the centre on each
  // axis, two to four up to 0.6, and a single coin starts exactly there.
  const float reach = ScatterOf(coins) / 2;
  // The coins share one delay and flight time, so the landing of the last stands for the whole
  // group.
  for (int number = 1; number <= coins; ++number) {
    const Vec2 offset{Random::Float(-reach, reach), Random::Float(-reach, reach)};
    CoinAnimationContent::Create(*contentParent, contentPrefab)
        .Play(Vec3(centerPosition + offset, 0), Random::Float(minScale, maxScale), node(),
              {.time = time, .delay = delay}, number == coins ? land : nullptr);
  }
}

void CoinAnimation::Land(int amount, const std::string& from, Action onComplete) {
  // A pulse that began during another would come back to the wrong size.
  KillTweens(node());
  // Back to 1 first, since a killed pulse may have left the icon enlarged. The two loops grow it
  // to 1.3 and shrink it again, 0.2 seconds each way.
  Animate(*this, node().Scaled(1)).Scale(kPulseScale, kPulseTime).Loops(2, Loop::Yoyo);
  // Not below the icon: a later reward may hide this counter, and a hidden firework never ends.
  AutoDestroy::Create(*contentParent, fireworkEffectPrefab, std::move(onComplete))
      .node()
      .setWorldPosition(node().worldPosition());
  Credit(amount, from);
}

void CoinAnimation::Credit(int amount, const std::string& from) {
  // Takes off what GainCoin added, so that WhenDestroyed does not credit the same coins again.
  inFlight_ -= amount;
  GameManager::playerData->LandPendingCoins(amount, from);
}

// Only the sum of the rewards in flight is kept, so they are credited together under one source
// name.
void CoinAnimation::WhenDestroyed() {
  // When the whole game is going, the coins stay pending for the next launch.
  if (inFlight_ > 0 && GameManager::instance) Credit(inFlight_, "interrupted");
}

}  // namespace Lexivo
