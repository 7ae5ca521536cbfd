/*
 * Turns the kit's progress bar artwork into a working ProgressBar: the fill starts empty, and a
 * shine of full size sits under a mask inside it.
 */
#include "engine/ui/mask.h"
#include "game/widgets/progress_bar.h"
#include "kit/kit.h"

namespace Lexivo {

Piece<ProgressBar> AddProgressBar(Node& parent, float width, bool onPaper) {
  const auto look = kit::ProgressBar(parent, width, onPaper ? kit::Ground::Paper : kit::Ground::Scenery);
  auto& bar = look.node().Add<ProgressBar>();
  Node& fill = look.fill.node();
  const Vec2 full = fill.size();
  // The slack between bar and full fill, split evenly below: a width of 740 and a fill of 700 give
  // 40, so a left margin of 20.
  bar.dtWidth = static_cast<int>(width - full.x);
  bar.image = look.fill;
  fill.Anchor(kLeft).Pivot(kLeft).At((width - full.x) / 2, 0).Size(0, full.y);

  // The shine keeps clear of the fill's round ends.
  bar.mask = fill.Child("Mask").Stretch(full.y / 2, 4, full.y / 2, 4).Add<Mask>().node();
  const auto shine = [&](Node& holder, const std::string& name) -> Node& {
    return kit::Picture(holder, "progress_shine").Named(name).Anchor(kLeft).Pivot(kLeft).Size(full.x, full.y);
  };
  shine(shine(*bar.mask, "Cover"), "Image");
  return bar;
}

}  // namespace Lexivo
