#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/line_renderer.h"
#include "framework/geometry/ez_path.h"
#include "game/wheel/letter_block.h"
#include "game/wheel/selected_panel.h"

namespace Lexivo {

class HintButton;

// What the main game's wheel and the daily puzzle's share: the ring of tiles, the gesture that spells a word on it,
// and the shuffle. It polls the touch, so nothing on it may catch touches.
class LetterWheel : public Component {
 public:
  virtual void Shuffle();
  // Puts every tile at its home.
  void UpdatePosition();

  // The gesture, in screen points.
  void OnPointerDown(Vec2 point);
  void OnDrag(Vec2 point);
  void OnPointerUp(Vec2 point);
  void DealOperat(Vec2 point);
  void DrawLine(const std::vector<Vec3>& worldPoints);
  void ClearLine();

  void EachFrame() override;

  Ref<LineRenderer> lineRenderer;
  Ref<LineRenderer> lineGlow;
  Template<LetterBlock> letterBlockPrefab;
  float sizeProportion = 0.3f;  // A tile's share of the wheel's shorter side.
  float maxSize = 200;
  Ref<SelectedPanel> selectedPanel;
  Ref<Button> bottomLeftObj;
  Ref<Button> bottomRightObj;
  bool canDraw = true;
  bool isDragging = false;
  Ref<Node> handTransform;
  Ref<Node> centerTransform;
  std::vector<Ref<LetterBlock>> letterBlocks;
  std::vector<Ref<LetterBlock>> selectedBlocks;
  std::vector<Vec3> blockLocalPositions;

 protected:
  // Lays the letters out, in random order unless the player is still on the very first level.
  void BuildTiles(std::string letters);
  // The tiles shrink away and then return to their pool.
  void ShrinkTiles();
  // They return at once.
  void RecycleTiles();

  virtual bool IsLevelComplete() const = 0;
  // Judges a word of two letters or more.
  virtual bool CheckWord(const std::string& word) = 0;
  virtual void WhenGestureBegins() {}
  virtual void WhenTileTouched() {}
  virtual void WhenGestureEnds() {}  // Before the word is judged.
  virtual void WhenShuffled() {}

 private:
  void setDragging(bool dragging);
  void Touch(LetterBlock& tile);
  // Returns the tiles that were selected.
  std::vector<Ref<LetterBlock>> EndGesture();
  void AbandonGesture();

  std::vector<Vec3> linePositions_;
  EzPath::Smoother smoother_;
  Vec2 lastPoint_{0};
  Tween shuffle_;
};

// Heights in a Screen's units, from its lower edge: the wheel's centre, and the top of the strip above it.
inline constexpr float kWheelCenterHeight = 490;
inline constexpr float kWheelTopHeight = 1060;

// Places the wheel's node in a parent that fills the Screen, and gives it its plate, line, hand, strip, shuffle button
// and hint button, which is returned for its onClick: `FurnishWheel(bottom.Child("Wheel").Add<MyWheel>())`.
HintButton& FurnishWheel(LetterWheel& wheel);
// The pointing hand, with its fingertip at its position, and a line in the wheel's look.
Node& AddHand(Node& parent);
Piece<LineRenderer> AddTrail(Node& parent, std::string name);

}  // namespace Lexivo
