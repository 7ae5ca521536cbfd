#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageFit {
  // Fills the rectangle. A sprite with slices keeps its borders; one sliced along a single axis, such as a pill,
  // scales them with the other axis, so that round ends stay round.
  Stretch,
  KeepAspect,  // As large as fits, centred.
  Cover,       // Fills the rectangle undistorted, losing what sticks out on either side.
};

// Where a partly filled image starts. Clockwise starts at twelve o'clock and ignores slices.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise };

// Shows a sprite, tinted by its colour, in its node's rectangle. Without a sprite it shows the plain colour.
class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(Sprite sprite) : sprite_(std::move(sprite)) {}
  explicit Image(std::string_view spriteName) { setSprite(spriteName); }
  explicit Image(Color color) { setColor(color); }

  const Sprite& sprite() const { return sprite_; }
  void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  // An empty name removes the sprite; an unknown one does so with an error line.
  void setSprite(std::string_view name);
  // Gives the node the sprite's own size.
  void SetNativeSize();

  // The part that shows, from 0 to 1.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);

  void Draw(DrawList& list) override;
  std::string SpriteName() const override { return sprite_.name(); }

  ImageFit fit = ImageFit::Stretch;
  FillFrom fillFrom = FillFrom::Left;
  float sliceScale = 1;  // Enlarges or shrinks the borders of a sprite sliced along both axes.
  bool additive = false;

 private:
  Sprite sprite_;
  float fillAmount_ = 1;
};

}  // namespace engine
