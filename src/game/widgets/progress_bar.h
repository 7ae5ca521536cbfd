#pragma once

#include <optional>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "framework/prelude.h"

namespace Lexivo {

// A bar whose fill grows in width, with an optional shine that keeps moving across it.
class ProgressBar : public Component {
 public:
  // Moves to `progress`, at most 1, over `time` seconds, starting with the next frame. A later move replaces it.
  Routine WaitUpdateProgress(float progress, float time);
  void UpdateProgress(float progress, float time, bool reCalculateWidth = false);
  // The same without a move, for a bar that changes in every step.
  void ShowAtOnce(float progress);
  // Runs when a move to 1 ends.
  void SetOnCompleteListenter(Action action) { onProgressComplete_ = std::move(action); }
  void SetTitleText(const std::string& title);
  float GetCurrentWidth() const;
  void SetCurrentWidth(float width);

  Ref<Label> text;
  Ref<Graphic> image;  // The fill.
  Ref<Node> mask;      // Holds the shine: "Cover" and "Cover/Image".
  bool canReduce = false;
  int contentMinWidth = 0;   // A narrower fill shows as none.
  int dtWidth = 46;          // The bar's width less the full fill's.
  float coverMoveSpeed = 2;  // Units a frame.

 private:
  void WhenCreated() override;
  void EachFrame() override;
  void SetUp();
  // None when the bar may not shrink to it.
  std::optional<float> WidthFor(float progress);

  Action onProgressComplete_;
  Ref<Node> coverImage_;
  Tween move_;
  float width_ = 0;
};

// An empty bar in the kit's look, on scenery or on paper.
Piece<ProgressBar> AddProgressBar(Node& parent, float width, bool onPaper = false);

}  // namespace Lexivo
