/*
 * Turns a progress value into a fill width and either animates to it or sets it at once. Both ways
 * go through WidthFor, which measures the bar if that has not happened yet and may refuse to
 * shrink it. The shine runs separately, frame by frame.
 */
#include "game/widgets/progress_bar.h"

#include <algorithm>

namespace Lexivo {
namespace {
void SetWidth(Node& node, float width) { node.setSize({width, node.size().y}); }
}  // namespace

void ProgressBar::WhenCreated() {
  // Put off so that mask and dtWidth can be filled in after the component is added.
  After(0, [this] { SetUp(); });
}

void ProgressBar::SetUp() {
  width_ = node().size().x - static_cast<float>(dtWidth);
  if (!mask) return;
  coverImage_ = mask->Find("Cover");
  const Ref<Node> inner = mask->Find("Cover/Image");
  SetWidth(*coverImage_, width_);
  SetWidth(*inner, width_);
  // The inner node trails Cover by one full width. When Cover has moved that far, the inner node
  // stands where Cover began, so the jump back to 0 leaves the same stretch covered.
  inner->At(-width_, 0);
}

void ProgressBar::EachFrame() {
  if (!coverImage_) return;
  const float x = coverImage_->anchoredPosition().x + coverMoveSpeed;
  coverImage_->At(x >= width_ ? 0 : x, 0);
}

void ProgressBar::UpdateProgress(float progress, float time, bool /*reCalculateWidth*/) {
  Start(WaitUpdateProgress(progress, time));
}

Routine ProgressBar::WaitUpdateProgress(float progress, float time) {
  co_await NextFrame();
  if (!image) {
    Console::Error("Progress bar image object is null");
    co_return;
  }
  const auto target = WidthFor(progress);
  if (!target) co_return;
  // Comes after the check, so a refused target leaves a running move alone.
  move_.Kill();
  move_ = Animate(*this).Value(GetCurrentWidth(), *target, time, [this](float width) { SetCurrentWidth(width); });
  move_.Ease(Ease::Linear).OnComplete([this, progress] {
    if (progress >= 1 && onProgressComplete_) onProgressComplete_();
  });
}

void ProgressBar::ShowAtOnce(float progress) {
  if (const auto target = WidthFor(progress)) SetCurrentWidth(*target);
}

// With a full width of 554, a progress of 0.5 gives 277. With a contentMinWidth of 40, 0.05 gives
// 27.7 and so becomes 0.
std::optional<float> ProgressBar::WidthFor(float progress) {
  if (width_ <= 0) SetUp();
  float target = std::min(progress, 1.f) * width_;
  if (target < static_cast<float>(contentMinWidth)) target = 0;
  return canReduce || target >= GetCurrentWidth() ? std::optional(target) : std::nullopt;
}

void ProgressBar::SetTitleText(const std::string& title) {
  text ? text->setText(title) : Console::Warning("Progress bar title text object is null");
}

float ProgressBar::GetCurrentWidth() const { return image ? image->node().size().x : 0; }

void ProgressBar::SetCurrentWidth(float width) {
  if (image) SetWidth(image->node(), width);
}

}  // namespace Lexivo
