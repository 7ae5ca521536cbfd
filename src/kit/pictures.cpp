/*
 * Makes the images that other kit code is composed of, as child nodes with a sprite or a plain
 * colour. Several makers go through Picture, which gives the node its sprite's name and size, and
 * then rename, resize or anchor the result. Touches are handled apart from that, by CatchTouches.
 */
#include "kit/pictures.h"

namespace kit {
namespace {

// A node with no picture of its own needs some graphic to be hit by touches; the empty Draw keeps
// this one invisible.
class TouchArea : public engine::Graphic {
 public:
  TouchArea() { raycastTarget = true; }
  void Draw(engine::DrawList&) override {}
};

}  // namespace

Piece<Image> Picture(Node& parent, std::string_view sprite, Color tint) {
  auto& image = parent.Child(std::string(sprite)).Add<Image>(sprite);
  image.setColor(tint);
  image.SetNativeSize();
  return image;
}

Piece<Image> Icon(Node& parent, std::string_view sprite, float side, Color tint) {
  Piece<Image> icon = Picture(parent, sprite, tint).Size(side);
  icon->fit = engine::ImageFit::KeepAspect;
  return icon;
}

Piece<Image> Shade(Node& parent, Color color) { return parent.Child("Shade").Stretch().Add<Image>(color); }

Node& Card(Node& parent, float width, float height) {
  Node& card = parent.Child("Card").Size(width, height);
  // The sprite's shadow lies outside the rim.
  Picture(card, "card").Named("Paper").Stretch(-20, -12, -20, -28);
  return card;
}

Piece<Image> Logo(Node& parent) { return Picture(parent, "logo").Named("Logo"); }

Node& Branches(Node& parent, float gap, float scale) {
  // The branches are pivoted on this node's left and right edges, so scaling makes them grow
  // outwards and leaves the gap as it is.
  Node& branches = parent.Child("Branches").Size(gap, 0);
  // Each is pivoted at the foot of its stem.
  Picture(branches, "branch_left").Anchor(engine::kLeft).Pivot({1, 0.3f}).Scaled(scale);
  Picture(branches, "branch").Anchor(engine::kRight).Pivot({0, 0.3f}).Scaled(scale);
  return branches;
}

Piece<Image> Badge(Node& parent) {
  return Picture(parent, "badge").Named("Badge").Anchor(engine::kTopRight).At(-26, -20);
}

Node& CatchTouches(Node& node) {
  node.Add<TouchArea>();
  return node;
}

}  // namespace kit
