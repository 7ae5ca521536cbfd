/*
 * Turns a sprite into quads within a node's rectangle. Draw lays out a Grid, one AxisCuts for each
 * direction, then fits or slices it, then cuts it to the filled part, and AddBands sends what is
 * left to the draw list. That order matters, since the fill is measured on the fitted or sliced
 * picture. A clockwise fill goes through AddSweep instead, over a grid without slices. Positions
 * and texture coordinates are cut together, so that cutting never distorts the picture.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/console.h"

namespace engine {
namespace {

// One direction of an image: up to three bands, with the position and the texture coordinate of each band's ends.
struct AxisCuts {
  AxisCuts(float min, float max, float uvAtMin, float uvAtMax) : at{min, max}, uv{uvAtMin, uvAtMax} {}

  float length() const { return at[bands] - at[0]; }

  // Sets the two borders apart. They are in the units of a sprite that is `spriteLength` long, and shrink if they
  // would meet.
  void Slice(float lower, float upper, float spriteLength, float scale) {
    if (lower + upper <= 0) return;
    // Borders of 20 and 20 on an axis 30 long get a scale of at most 0.75: each is 15 long and the
    // middle band is empty.
    scale = std::min(scale, length() / (lower + upper));
    const float uvPerUnit = (uv[1] - uv[0]) / spriteLength;
    at = {at[0], at[0] + lower * scale, at[1] - upper * scale, at[1]};
    // The texture cuts ignore the scale: a border shows the same part of the sprite however large
    // it is drawn.
    uv = {uv[0], uv[0] + lower * uvPerUnit, uv[1] - upper * uvPerUnit, uv[1]};
    bands = 3;
  }

  // Gives an unsliced axis another length about its centre.
  void Resize(float newLength) {
    const float margin = (length() - newLength) / 2;
    // Sets only the first two positions, so it must come before any slicing. A longer length gives
    // a negative margin and moves both ends outwards.
    at = {at[0] + margin, at[1] - margin};
  }

  // Drops what lies outside these positions, leaving the rest as it was.
  void Crop(float min, float max) {
    // UvAt needs the cuts as they were before this loop moves them, hence the copy. A band wholly
    // outside is left with no width, and AddBands skips it.
    const AxisCuts whole = *this;
    for (int i = 0; i <= bands; ++i) {
      at[i] = std::min(std::max(at[i], min), max);
      if (at[i] != whole.at[i]) uv[i] = whole.UvAt(at[i]);
    }
  }

  float UvAt(float position) const {
    int band = 0;
    while (band + 1 < bands && position > at[band + 1]) ++band;
    const float width = at[band + 1] - at[band];
    // A band without width would divide by zero.
    return width > 0 ? std::lerp(uv[band], uv[band + 1], (position - at[band]) / width) : uv[band];
  }

  std::array<float, 4> at;
  std::array<float, 4> uv;
  int bands = 1;
};

struct Grid {
  AxisCuts x, y;
};

void Slice(Grid& grid, const Sprite& sprite, float scale) {
  const auto [left, top, right, bottom] = sprite.slices();
  // A 100 by 40 sprite with side borders of 20, drawn 80 high, gets a scale of 2: its ends become
  // 40 wide and 80 high, in their own proportions.
  if (top + bottom == 0) scale = grid.y.length() / sprite.size().y;
  if (left + right == 0) scale = grid.x.length() / sprite.size().x;
  grid.x.Slice(left, right, sprite.size().x, scale);
  // The y axis runs upwards, so the bottom border is the lower one.
  grid.y.Slice(bottom, top, sprite.size().y, scale);
}

void KeepAspect(Grid& grid, const Rect& rect, Vec2 spriteSize, bool cover) {
  const Vec2 scales = rect.size() / spriteSize;
  // A 100 by 50 sprite in a 200 by 200 rectangle has scales 2 and 4. Fitted, it is 200 by 100;
  // covering, it is 400 by 200, and the crop leaves the middle half of its width.
  const Vec2 size = spriteSize * (cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y));
  grid.x.Resize(size.x);
  grid.y.Resize(size.y);
  grid.x.Crop(rect.min.x, rect.max.x);
  grid.y.Crop(rect.min.y, rect.max.y);
}

void Fill(Grid& grid, FillFrom from, float amount) {
  AxisCuts& axis = from == FillFrom::Left || from == FillFrom::Right ? grid.x : grid.y;
  const float filled = axis.length() * amount;
  // From the right, a quarter of an axis 100 long starts at 75 and ends at 100.
  const float start = axis.at[0] + (from == FillFrom::Left || from == FillFrom::Bottom ? 0 : axis.length() - filled);
  axis.Crop(start, start + filled);
}

void AddBands(DrawList& list, const Affine& transform, const Grid& grid, const Paint& paint) {
  const auto& [x, y] = grid;
  for (int row = 0; row < y.bands; ++row) {
    for (int column = 0; column < x.bands; ++column) {
      const Rect band{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
      if (band.min.x >= band.max.x || band.min.y >= band.max.y) continue;
      // Rows count from the bottom but the texture rectangle starts at its top left, so the upper
      // cut comes first.
      list.AddQuad(transform, band, {{x.uv[column], y.uv[row + 1]}, {x.uv[column + 1], y.uv[row]}}, paint);
    }
  }
}

// Where a clock's hand meets the edge of the unit square after this part of a turn.
Vec2 RimPoint(float turn) {
  const float angle = turn * 2 * std::numbers::pi_v<float>;
  // Sine for x and cosine for y put zero at the top and turn clockwise. Dividing by the larger
  // part then stretches the hand to the edge: an eighth of a turn lands on the corner.
  const Vec2 hand(std::sin(angle), std::cos(angle));
  return kCenter + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

// One quad a quarter: the centre, where the sweep enters, the square's corner and where the sweep leaves.
void AddSweep(DrawList& list, const Affine& transform, const Grid& grid, float amount, const Paint& paint) {
  const auto& [x, y] = grid;
  for (float start = 0; start < amount; start += 0.25f) {
    // At 0.3 the second quad starts at 0.25 and its last two points both stop at 0.3, which makes
    // it a triangle.
    const std::array<Vec2, 4> shape = {kCenter, RimPoint(start), RimPoint(std::min(start + 0.125f, amount)),
                                       RimPoint(std::min(start + 0.25f, amount))};
    std::array<Vec2, 4> corners, uvs;
    for (int i = 0; i < 4; ++i) {
      const Vec2 point(x.at[0] + x.length() * shape[i].x, y.at[0] + y.length() * shape[i].y);
      corners[i] = transform.Point(point);
      uvs[i] = {x.UvAt(point.x), y.UvAt(point.y)};
    }
    list.AddQuad(corners, uvs, paint);
  }
}

}  // namespace

void Image::setSprite(std::string_view name) {
  sprite_ = Sprite::Find(name);
  if (!sprite_ && !name.empty()) Console::Error("There is no sprite named \"{}\"", name);
}

void Image::SetNativeSize() {
  if (sprite_) node().setSize(sprite_.size());
}

// The comparison is also false for NaN, which therefore becomes 0.
void Image::setFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.f) : 0; }

void Image::Draw(DrawList& list) {
  const Paint paint{.texture = sprite_.texture(),
                    .color = color().WithAlpha(color().a * node().worldOpacity()),
                    .additive = additive};
  const Rect rect = node().rect();
  if (paint.color.a <= 0 || rect.min.x >= rect.max.x || rect.min.y >= rect.max.y) return;

  const Affine& transform = node().worldTransform();
  const UvRect& uv = sprite_.uv();
  const bool partial = fillAmount_ < 1;
  const bool swept = partial && fillFrom == FillFrom::Clockwise;
  const bool sliced = sprite_.slices() != Slices{};
  if (fit == ImageFit::Stretch && !sliced && !partial) return list.AddQuad(transform, rect, uv, paint);

  Grid grid{{rect.min.x, rect.max.x, uv.topLeft.x, uv.bottomRight.x},
            {rect.min.y, rect.max.y, uv.bottomRight.y, uv.topLeft.y}};
  // Fitting and slicing exclude each other: a sprite that keeps its aspect is drawn without
  // slices.
  if (fit != ImageFit::Stretch && sprite_) {
    KeepAspect(grid, rect, sprite_.size(), fit == ImageFit::Cover);
  } else if (sliced && !swept) {
    Slice(grid, sprite_, sliceScale);
  }
  if (swept) return AddSweep(list, transform, grid, fillAmount_, paint);
  if (partial) Fill(grid, fillFrom, fillAmount_);
  AddBands(list, transform, grid, paint);
}

}  // namespace engine
