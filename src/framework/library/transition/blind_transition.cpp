/*
 * Builds a leaning row of black strips once and animates them to cover and uncover the screen.
 * Enter turns them from edge-on to facing in list order, and Exit turns them back in reverse
 * order. Both store their sequence in tweener_, whose completion leads to the callbacks, and the
 * node is switched off after Exit unless a new cover has begun.
 */
#include "framework/library/transition/blind_transition.h"

#include <cmath>
#include <limits>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/library/screen/canvas_scaler.h"
#include "framework/library/screen/screen_size_manager.h"

namespace BaseFramework {
namespace {

constexpr float kFacing = 0;
// A strip turned this far about its vertical axis shows no width.
constexpr float kEdgeOn = 90;
constexpr float kTurnSeconds = 0.5f;
constexpr float kStaggerSeconds = 0.02f;
constexpr float kMatch = 0.5f;
// Edges that merely touch leave pinholes after rounding.
constexpr float kOverlap = 1.002f;
constexpr Color kBlack{0, 0, 0};

}  // namespace

void BlindTransition::Enter() {
  KillTween();
  node().setActive(true);
  tweener_ = TurnInOrder(cellList_, kEdgeOn, kFacing).OnComplete([this] { OnEnterComplete(); });
}

void BlindTransition::Exit() {
  KillTween();
  tweener_ =
      TurnInOrder({cellList_.rbegin(), cellList_.rend()}, kFacing, kEdgeOn).OnComplete([this] { OnExitComplete(); });
}

void BlindTransition::OnSingletonInit() {
  MonoSingleton::OnSingletonInit();
  Init();
  node().setActive(false);
}

void BlindTransition::OnExitComplete() {
  // Emptied before the callback, so that an active tween afterwards can only be a new one.
  tweener_ = {};
  Call(onExitCallback);
  // The callback may have begun the next cover.
  if (!tweener_.IsActive()) node().setActive(false);
}

void BlindTransition::InitCanvas() {
  node().Add<Canvas>("Overlay", std::numeric_limits<std::int16_t>::max());
  node().Add<CanvasScaler>(ScreenSizeManager::instance()->GetIdealSize(), kMatch);
}

void BlindTransition::Init() {
  InitCanvas();
  const Vec2 canvas = ScreenSizeManager::instance()->GetCanvasSize();
  Node& container = node().Child("Container").Size(canvas.x, canvas.y).Turned(rotation);
  // Strips as long as the diagonal reach every corner at any lean.
  const float diagonal = std::hypot(canvas.x, canvas.y);
  // Rounded up so that the row is at least as wide as the diagonal. A 720 x 1280 canvas has a
  // diagonal of about 1469, which at 120 per strip gives 13 strips centred from -720 to 720.
  const int count = static_cast<int>(std::ceil(diagonal / cellSize));
  for (int i = 0; i < count; ++i) {
    Node& cell =
        container.Child(fmt::format("Cell{}", i)).Size(cellSize, diagonal).At((i + 0.5f - count * 0.5f) * cellSize, 0);
    cell.Scaled(kOverlap, 1).Add<Image>(kBlack).raycastTarget = true;
    cellList_.emplace_back(cell);
  }
}

Tween BlindTransition::TurnInOrder(const std::vector<Ref<Node>>& strips, float fromDegrees, float toDegrees) {
  Tween sequence = Sequence(*this);
  for (size_t i = 0; i < strips.size(); ++i) {
    // Set at once for every strip, so those still waiting for their turn already show the starting
    // angle.
    strips[i]->setLocalRotation({0, fromDegrees, 0});
    // Starts overlap: with 13 strips the last begins at 0.24 s and the whole turn ends at 0.74 s.
    sequence.Insert(i * kStaggerSeconds, Animate(*this, strips[i]).Rotate({0, toDegrees, 0}, kTurnSeconds));
  }
  return sequence;
}

}  // namespace BaseFramework
