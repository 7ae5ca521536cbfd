#pragma once

#include <string>

#include "engine/ui/image.h"
#include "framework/pool/auto_destroy.h"

namespace Lexivo {

// One flying coin, drawn 100 units across.
class CoinAnimationContent : public RecyclableItem {
 public:
  // Bit flags: how the coin appears.
  enum CoinAnimationStartType { NONE, SCALE, ROTATE, BOTH };

  // In seconds. The coin waits for `delay`, appears over `startTime`, rests for `keepTime` and flies for `time`.
  struct Flight {
    float time = 1;
    float delay = 0;
    CoinAnimationStartType startType = SCALE;
    float startTime = 0.2f;
    float keepTime = 0.2f;
    bool useBeizer = false;
  };

  static CoinAnimationContent& Create(Node& parent, const Template<CoinAnimationContent>& from);

  // Positions are in the world. A node stands for its centre, and for the scale at which the coin fits it.
  // The coin goes back to its pool after `onComplete`.
  void Play(Vec3 startPosition, float startScale, const Node& endTransform, const Flight& flight, Action onComplete);
  void Play(const Node& startTransform, const Node& endTransform, const Flight& flight, Action onComplete);
  void Play(Vec3 startPosition, Vec3 endPosition, float startScale, float endScale, const Flight& flight,
            Action onComplete);

  Ref<Image> image;
};

// A counter's coin icon, to which rewards fly.
class CoinAnimation : public Component {
 public:
  // Records the amount as pending at once, and credits it when the coins land or this icon goes, whichever is first.
  // `centerPosition` is in the world; `onComplete` runs when the landing's firework has ended.
  void GainCoin(int amount, const std::string& from, Vec2 centerPosition, float time, float delay, float minScale,
                float maxScale, Action onComplete);

  int maxCount = 6;
  Ref<Node> contentParent;
  Template<CoinAnimationContent> contentPrefab;
  Template<AutoDestroy> fireworkEffectPrefab;

 private:
  void WhenDestroyed() override;
  void Land(int amount, const std::string& from, Action onComplete);
  void Credit(int amount, const std::string& from);

  int inFlight_ = 0;
};

}  // namespace Lexivo
