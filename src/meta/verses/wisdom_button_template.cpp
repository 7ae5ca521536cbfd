/*
 * Builds the book button from a kit round button and hands it the two sprites and the light that
 * it switches between.
 */
#include "kit/kit.h"
#include "meta/verses/wisdom_button.h"

namespace Lexivo {

Piece<WisdomButton> AddWisdomButton(Node& screen) {
  Node& node = kit::RoundButton(screen, "book").Named("WisdomButton").Anchor(kTopRight).At(-252, -kit::kCornerInset);
  auto& book = node.Add<WisdomButton>();
  book.image = node.Find("Face/Icon")->Get<Image>();
  book.normalBookSprite = "book";
  book.lightBookSprite = "book_lit";
  Node& light = node.Child("Light").Inactive();
  // Moved to first among the siblings, so that the face is drawn over the glow.
  light.setSiblingIndex(0);
  kit::Glow(light, 280);
  kit::Rays(light, 300);
  book.light = light;
  return book;
}

}  // namespace Lexivo
