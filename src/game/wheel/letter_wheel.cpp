/*
 * Turns a finger's path over a ring of letter tiles into a word. The touch is polled once a frame
 * and passed on as press, drag or release: a press inside the wheel opens a gesture, tiles reached
 * by the finger join the selection, the strip and the line, and the release has the subclass judge
 * the word. Tiles and their home positions sit in two lists matched by index, which building fills
 * and recycling empties. Shrinking or recycling the tiles first drops an open gesture unjudged.
 */
#include "game/wheel/letter_wheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "framework/collections/ez_collections.h"
#include "framework/geometry/ui_geometry.h"
#include "framework/pool/mono_pool_manager.h"
#include "game/managers.h"

namespace Lexivo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kLineDepth = 90;
constexpr float kShuffleSeconds = 1;

// The side of the largest tile rectangle that a straight drag from one of a tile's neighbours to the other still
// misses, even by a corner and while the tile is selected.
float ClearSide(float radius, int tiles) {
  constexpr float kSafety = 0.97f;
  // The straight line between a tile's two neighbours passes radius * (1 - cos(2 pi / n)) from the
  // tile's centre: the whole radius for 4 tiles, half of it for 6. Counts below 3 are taken as 3,
  // since 0 would divide by zero and 1 would leave no clearance.
  const float clearance = radius * (1 - std::cos(2 * kPi / static_cast<float>(std::max(tiles, 3))));
  // A square's corner lies side / sqrt(2) from its centre, hence the factor; the divisor allows
  // for the tile's reach and its growth when selected.
  return kSafety * clearance * std::numbers::sqrt2_v<float> / (LetterBlock::kReach * LetterBlock::kSelectedScale);
}

}  // namespace

void LetterWheel::BuildTiles(std::string letters) {
  const Vec2 size = node().size();
  const float shorter = std::min(size.x, size.y);
  const float tileSize = std::min(shorter * sizeProportion, maxSize);
  // On a 720 square wheel with the default proportion, 216 is capped to a tile of 200 and both
  // radii are 260, so the outermost tiles just meet the edge. On an oblong wheel the ring takes up
  // only half of the extra length.
  const Vec2 radii = ((size + shorter) / 2.f - tileSize) / 2.f;
  Console::Info("letter content size = ({:.1f}, {:.1f}), size = {}, radiusX = {}, radiusY = {}", 2 * radii.x,
                2 * radii.y, tileSize, radii.x, radii.y);

  if (!GameManager::playerData->ShouldShowGuide()) ListExtension::Shuffle(letters);
  const int count = static_cast<int>(letters.size());
  const float scale = tileSize / maxSize;
  // The tile is scaled as a whole below, so its side is needed in unscaled units.
  const float clearSide = ClearSide(std::min(radii.x, radii.y), count) / scale;
  for (int i = 0; i < count; ++i) {
    const float angle = kPi / 2 + 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
    // The first tile stands at the top. Both lists are appended to, so they must be empty by now,
    // which RecycleTiles sees to.
    blockLocalPositions.emplace_back(radii.x * std::cos(angle), radii.y * std::sin(angle), 0);
    LetterBlock& tile = LetterBlock::Create(node(), letterBlockPrefab, letters[i], true);
    tile.node().Size(std::min(tile.node().size().x, clearSide));
    tile.setLocalScale(Vec3(scale));
    letterBlocks.push_back(tile);
  }
  UpdatePosition();
  // The new tiles were added after the hand and would otherwise cover it.
  handTransform->MoveToFront();
}

void LetterWheel::UpdatePosition() {
  for (std::size_t i = 0; i < letterBlocks.size(); ++i) letterBlocks[i]->setLocalPosition(blockLocalPositions[i]);
}

// Leaves both lists filled, so RecycleTiles still has to run before the next build.
void LetterWheel::ShrinkTiles() {
  AbandonGesture();
  for (const auto& tile : letterBlocks) tile->DestroyEffect(0.3f, 0);
}

void LetterWheel::RecycleTiles() {
  AbandonGesture();
  // After a win they may have gone back already.
  for (const auto& tile : std::exchange(letterBlocks, {})) {
    if (tile->node().parent() == &node()) MonoPoolManager::instance()->Recycle(tile);
  }
  blockLocalPositions.clear();
}

// Permutes the homes and not the tiles, so tile i still belongs to position i, and one may happen
// to stay where it was. Until the sequence completes, canDraw keeps a new gesture from starting on
// moving tiles.
void LetterWheel::Shuffle() {
  if (letterBlocks.empty() || IsLevelComplete()) return;
  GameManager::gameSound->Play("refresh");
  ListExtension::Shuffle(blockLocalPositions);
  canDraw = false;
  shuffle_.Kill();
  shuffle_ = Sequence(*this).OnComplete([this] {
    for (const auto& tile : letterBlocks) tile->node().Turned(0);
    canDraw = true;
    WhenShuffled();
  });
  constexpr float kHalf = kShuffleSeconds / 2;
  for (std::size_t i = 0; i < letterBlocks.size(); ++i) {
    const Animate tile(*this, letterBlocks[i]);
    // The tiles meet in the centre at 0.5 s and are home at 1 s, while one spin of 1080 degrees,
    // three full turns, spans both halves.
    shuffle_.Insert(0, tile.Move(centerTransform->localPosition(), kHalf).Ease(Ease::InQuad))
        .Insert(kHalf, tile.Move(blockLocalPositions[i], kHalf))
        .Insert(0, tile.Spin({0, 0, 1080}, kShuffleSeconds).Ease(Ease::InOutQuad));
  }
}

void LetterWheel::EachFrame() {
  const std::optional<engine::Touch> touch = Input::FirstTouch();
  if (!touch || touch->phase == TouchPhase::Stationary) return;
  if (touch->interrupted) return AbandonGesture();
  if (touch->phase == TouchPhase::Moved) return OnDrag(touch->position);
  if (touch->phase == TouchPhase::Ended) return OnPointerUp(touch->position);
  // A press on other UI is left to that UI, unless a gesture is still open.
  if (isDragging || !EventSystemExtension::IsPointerOverUIObject()) OnPointerDown(touch->position);
}

void LetterWheel::OnPointerDown(Vec2 point) {
  if (!canDraw || IsLevelComplete() || !RectTransformExtension::InRect(node(), point, false)) return;
  AbandonGesture();  // One whose release never came.
  setDragging(true);
  WhenGestureBegins();
  // The last word may still linger in the strip. It has to go before the first new letter arrives,
  // or its delayed clearing would wipe the new word too.
  selectedPanel->StopClearCoroutine();
  DealOperat(point);
}

void LetterWheel::OnDrag(Vec2 point) {
  if (isDragging) DealOperat(point);
}

void LetterWheel::DealOperat(Vec2 point) {
  lastPoint_ = point;
  const Vec2 finger = Screen::ToWorld(point);
  const auto hit = std::ranges::find_if(letterBlocks, [&](const auto& tile) { return tile->Reaches(finger); });
  if (hit != letterBlocks.end()) Touch(**hit);
  if (selectedBlocks.empty()) return;

  linePositions_.clear();
  for (const auto& tile : selectedBlocks) linePositions_.emplace_back(Vec2(tile->position()), kLineDepth);
  linePositions_.emplace_back(finger, kLineDepth);
  // One tile and the finger make two points and a straight line; smoothing starts at three.
  DrawLine(linePositions_.size() > 2 ? smoother_(linePositions_) : linePositions_);
}

// Runs again for each move over the same tile, so resting on the last one changes nothing. With C,
// A, T selected, going back to A finds it second to last and drops T; going straight to C does
// nothing, as it is selected but not second to last.
void LetterWheel::Touch(LetterBlock& tile) {
  WhenTileTouched();
  const std::size_t count = selectedBlocks.size();
  if (count >= 2 && selectedBlocks[count - 2] == &tile) {
    selectedBlocks.back()->setSelected(false);
    selectedBlocks.pop_back();
    selectedPanel->RemoveLast();
    GameManager::gameSound->Play("cancel");
  } else if (!tile.selected()) {
    tile.setSelected(true);
    selectedBlocks.push_back(tile);
    selectedPanel->AddLetter(tile.letter->letter());
    GameManager::gameSound->PlayConnect(static_cast<int>(selectedBlocks.size()));
  }
}

void LetterWheel::OnPointerUp(Vec2 point) {
  if (!isDragging) return;
  // A flick can lift on a tile that no move has reported.
  if (point != lastPoint_) DealOperat(point);
  // The gesture is closed before the word is judged, so CheckWord finds the selection empty and
  // the corner buttons released. The returned tiles, in the order of touching, still serve to
  // spell the word and to shake.
  const std::vector<Ref<LetterBlock>> tiles = EndGesture();
  if (tiles.empty()) return;
  if (tiles.size() == 1) {
    GameManager::gameSound->Play("cancel");
    return selectedPanel->RemoveAll();
  }
  std::string word;
  for (const auto& tile : tiles) word += tile->letter->letter();
  const bool accepted = CheckWord(word);
  selectedPanel->RemoveAll(accepted);
  if (accepted) return;
  for (const auto& tile : tiles) tile->Shake();
}

// With no gesture open this leaves the strip alone, so a verdict on show keeps its full time.
void LetterWheel::AbandonGesture() {
  if (!isDragging) return;
  EndGesture();
  selectedPanel->DoClear();
}

std::vector<Ref<LetterBlock>> LetterWheel::EndGesture() {
  setDragging(false);
  // The hook still sees the full selection, which is emptied only at the end.
  WhenGestureEnds();
  ClearLine();
  for (const auto& tile : selectedBlocks) tile->setSelected(false);
  return std::exchange(selectedBlocks, {});
}

void LetterWheel::setDragging(bool dragging) {
  isDragging = dragging;
  // A shuffle in the middle of a gesture would move the tiles from under the finger.
  bottomLeftObj->setInteractable(!dragging);
  bottomRightObj->setInteractable(!dragging);
}

void LetterWheel::DrawLine(const std::vector<Vec3>& worldPoints) {
  lineRenderer->points = lineGlow->points = worldPoints;
}

void LetterWheel::ClearLine() { DrawLine({}); }

}  // namespace Lexivo
