#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "kit/buttons.h"

// Pieces of several parts. Each result can be placed like a Piece: `auto bar = kit::ProgressBar(card).At(0, 40);`.
namespace kit {

template <class Self>
class Parts : public engine::Placement<Self> {
 public:
  explicit Parts(Node& root) : root_(&root) {}
  Node& node() const { return *root_; }

 private:
  Node* root_;
};

struct CoinCounterParts : Parts<CoinCounterParts> {
  Piece<Button> button;  // The whole counter.
  Piece<Image> coin;     // Where flying coins land.
  Piece<Label> amount;
  Piece<Image> plus;
};

// The player's coins, already in the top left corner of a Screen.
CoinCounterParts CoinCounter(Node& screen, Sound sound = Sound::Click);

// What a piece lies on.
enum class Ground { Scenery, Paper };

struct ProgressBarParts : Parts<ProgressBarParts> {
  Piece<Image> fill;  // Full at first; see Image::setFillAmount.
};

// Gold in a dark track on scenery, green in a sandy one on paper.
ProgressBarParts ProgressBar(Node& parent, float width = 700, Ground ground = Ground::Scenery);

// A box to type in, for use on paper, 740 by 300.
Piece<engine::InputField> TextBox(Node& parent, std::string placeholder);

struct ScrollListStyle {
  float spacing = 24;
  float padding = 24;  // Above the first item and below the last.
  int columns = 0;     // With any, a grid of `cellSize` cells; otherwise a column of items at their own sizes.
  engine::Vec2 cellSize{200, 200};
};

struct ScrollListParts : Parts<ScrollListParts> {
  Piece<engine::ScrollView> view;
  Node& content;  // The items' parent; it grows with them.
  Piece<engine::Scrollbar> bar;
};

// A clipped list that scrolls up and down, with a thin bar inside its right edge. Give it a Size or Stretch it.
ScrollListParts ScrollList(Node& parent, const ScrollListStyle& style = {});

}  // namespace kit
