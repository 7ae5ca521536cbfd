/*
 * Plays a looping demonstration in which a hand drags across the tiles, draws a line and selects
 * each tile it reaches. Play builds the path once, and StartPass resets the scene and calls itself
 * again after each drag and rest.
 */
#include "game/guides/help_dialog.h"

#include "framework/geometry/ez_path.h"

namespace Lexivo {
namespace {
constexpr float kDragSeconds = 2;
constexpr float kRestSeconds = 2;
}  // namespace

void HelpDialog::WhenActivated() {
  Dialog::WhenActivated();
  After(1, [this] { Play(); });
}

void HelpDialog::WhenStarted() {
  for (const auto& tile : letterBlocks) tile->RandomAngle();
}

void HelpDialog::Play() {
  if (path_.empty()) {
    for (const auto& tile : letterBlocks) path_.push_back(tile->position());
    path_ = EzPath::GetSmoothPoints(path_);
  }
  StartPass();
}

void HelpDialog::StartPass() {
  lineRenderer->points.clear();
  nextTile_ = 0;
  for (const auto& tile : letterBlocks) tile->setSelected(false);
  handTransform->setWorldPosition(path_.front());
  const Tween drag = Animate(*this, handTransform).WorldPath(path_, kDragSeconds).Ease(Ease::Linear);
  drag.OnUpdate([this] { FollowHand(); });
  sequence_.Kill();
  sequence_ = Sequence(*this).Append(drag).Wait(kRestSeconds).OnComplete([this] { StartPass(); });
}

void HelpDialog::FollowHand() {
  const Vec3 hand = handTransform->worldPosition();
  lineRenderer->points.push_back(hand);
  // Only the next tile in order is tested, and the bound comes first because nextTile_ equals the
  // size after the last one.
  if (nextTile_ < letterBlocks.size() && letterBlocks[nextTile_]->Reaches(Vec2(hand)))
    letterBlocks[nextTile_++]->setSelected(true);
}

void HelpDialog::Cancel() {
  if (!CanClose()) return;
  // Otherwise the delayed Play could still start a pass while the dialog closes.
  CancelTimedCalls();
  // An active sequence means that the path has been built, so front() is valid.
  if (sequence_.IsActive()) handTransform->setWorldPosition(path_.front());
  sequence_.Kill();
  lineRenderer->points.clear();
  Dialog::Cancel();
}

}  // namespace Lexivo
