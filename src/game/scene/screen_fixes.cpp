#include "game/scene/screen_fixes.h"

namespace Lexivo {
namespace {

// The strips are drawn for a rectangle of this size, at this scale.
constexpr Vec2 kDrawnSize{1080, 1400};
constexpr float kDrawnScale = 100;

}  // namespace

void MainCameraCanvas::SetMainCamera() { node().setWorldPosition(Vec3(0)); }

void LightFix::WhenStarted() {
  const Vec2 size = node().size();
  Console::Info("rect = ({}, {})", size.x, size.y);
  const Vec2 scale = size * kDrawnScale / kDrawnSize;
  for (const auto& strip : verticals) strip->setLocalScale({kDrawnScale, scale.y, kDrawnScale});
  for (const auto& strip : horizontals) strip->setLocalScale({scale.x, kDrawnScale, kDrawnScale});
}

}  // namespace Lexivo
