/*
 * Assembles larger controls from kit pieces and engine components: a coin counter, a progress bar,
 * a text box and a scrolling list. Each is a small node tree whose outer node places the whole,
 * and results with several parts also refer to the inner pieces. In the list, a ScrollView on the
 * outer node ties content and scrollbar together.
 */
#include "kit/widgets.h"

#include "engine/ui/mask.h"

namespace kit {
namespace {

using namespace engine;

Node& ListContent(Node& viewport, const ScrollListStyle& style) {
  // Anchored to both top corners with a width of 0, it is as wide as the viewport. The pivot at
  // the top makes it grow downwards when the fitter sets its height from the layout below.
  Node& content = viewport.Child("Content").Anchor(kTopLeft, kTopRight).Pivot(kTop).Size(0, 0);
  const Padding padding{.top = style.padding, .bottom = style.padding};
  if (style.columns > 0) {
    content.Add<GridLayout>(GridStyle{.cellSize = style.cellSize,
                                      .spacing = Vec2(style.spacing),
                                      .padding = padding,
                                      .alignment = kTop,
                                      .columns = style.columns});
  } else {
    content.Add<ColumnLayout>(LineStyle{.spacing = style.spacing, .padding = padding, .alignment = kTop});
  }
  content.Add<SizeFitter>(Fit::Height);
  return content;
}

Scrollbar& ListBar(Node& list, ScrollView& view) {
  // Between two anchors the height is a difference: -24 leaves a track of 576 in a list 600 high,
  // 12 short at either end. The track catches touches over 28 units, though the bar drawn in it is
  // just 12 wide.
  Node& track = CatchTouches(list.Child("Scrollbar").Anchor(kBottomRight, kTopRight).Pivot(kRight).Size(28, -24));
  Node& handle = track.Child("Handle").Stretch();
  Picture(handle, "rounded", kSand).Stretch(12, 0, 4, 0)->sliceScale = 0.19f;
  auto& bar = track.Add<Scrollbar>();
  bar.view = view;
  bar.handle = handle;
  return bar;
}

}  // namespace

CoinCounterParts CoinCounter(Node& screen, Sound sound) {
  Piece<Button> button = BlankButton(screen, 320, kSmallestTouch, sound).Named("CoinCounter");
  button.Anchor(kTopLeft).At(194, -kCornerInset);
  Node& face = *button->face;
  Picture(face, "pill_night").Stretch(26, 13, 0, 13);
  // The coin is 100 wide and centred 50 from the left edge, so the number starts right after it,
  // at 102.
  return {Parts<CoinCounterParts>(button), button, Icon(face, "coin", 100).Named("Coin").Anchor(kLeft).At(50, 0),
          Number(face, "0", {.size = 48, .color = kBrightGold, .outline = kNoOutline}).Stretch(102, 20, 80, 20),
          Picture(face, "button_plus").Named("Plus").Anchor(kRight).At(-42, 0)};
}

ProgressBarParts ProgressBar(Node& parent, float width, Ground ground) {
  const bool onPaper = ground == Ground::Paper;
  Node& track =
      Picture(parent, onPaper ? "progress_track_paper" : "progress_track").Named("ProgressBar").Size(width, 40);
  // The inset leaves the track visible as a rim: a track of 700 by 40 holds a fill of 688 by 28.
  return {Parts<ProgressBarParts>(track),
          Picture(track, onPaper ? "progress_fill_green" : "progress_fill").Named("Fill").Stretch(6)};
}

Piece<InputField> TextBox(Node& parent, std::string placeholder) {
  Node& box = CatchTouches(Picture(parent, "panel_paper").Named("TextBox").Size(740, 300));
  auto& field = box.Add<InputField>();
  field.placeholder = Body(box, std::move(placeholder), {.size = 42, .color = kSoftInk, .align = kTopLeft})
                          .Named("Placeholder")
                          .Stretch(30);
  // The same size, alignment and inset as the placeholder, so that typed text begins where the
  // placeholder stood.
  field.label = Body(box, "", {.size = 42, .align = kTopLeft}).Stretch(30);
  return field;
}

ScrollListParts ScrollList(Node& parent, const ScrollListStyle& style) {
  Node& list = parent.Child("ScrollList");
  Node& viewport = CatchTouches(list.Child("Viewport").Stretch());
  viewport.Add<Mask>();
  auto& view = list.Add<ScrollView>();
  // Has to be set before the result is built, which dereferences it. The bar is added after the
  // viewport and so lies over the items.
  view.content = ListContent(viewport, style);
  return {Parts<ScrollListParts>(list), view, *view.content, ListBar(list, view)};
}

}  // namespace kit
