#include "engine/ui/mask.h"
#include "game/widgets/looping_effects.h"
#include "kit/kit.h"

namespace Lexivo {
namespace {

// Slow and seldom, so that it catches the eye without pulling at it.
constexpr float kSlideSeconds = 1.2f;
constexpr float kRestSeconds = 3.5f;
// Of the window's height; the sprite leans, so it is a little taller than the window.
constexpr float kStreakWidth = 0.5f;
constexpr float kStreakHeight = 1.15f;

}  // namespace

SlideFlickerEffect& AddLightStreak(Node& target, const StreakWindow& window) {
  Node& clip = target.Child("StreakWindow").Stretch(window.left, window.top, window.right, window.bottom);
  clip.Add<engine::Mask>();
  const Vec2 size = target.size() - Vec2(window.left + window.right, window.top + window.bottom);
  const float width = size.y * kStreakWidth;
  const float start = -(size.x + width) / 2;

  Piece<Image> streak = kit::Picture(clip, "streak", kit::kWhite.WithAlpha(0)).Size(width, size.y * kStreakHeight);
  streak.Named("Streak").At(start, 0);
  auto& effect = streak.node().Add<SlideFlickerEffect>();
  effect.image = streak;
  effect.to = -start;
  effect.duration = kSlideSeconds;
  effect.interval = kRestSeconds;
  return effect;
}

SlideFlickerEffect& AddLightStreak(Button& pill) {
  const float end = pill.node().size().y / 2;
  return AddLightStreak(*pill.face, {.left = end, .right = end});
}

}  // namespace Lexivo
