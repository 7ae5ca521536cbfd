#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "kit/theme.h"

// Each of these adds a last child to `parent`, centred in it, that lets touches through.
namespace kit {

using engine::Image;
using engine::Node;
using engine::Piece;

// A sprite at its own size, on a node of the sprite's name. Sliced sprites, such as panels, take any Size.
Piece<Image> Picture(Node& parent, std::string_view sprite, Color tint = kWhite);
// A sprite that fits undistorted in a square.
Piece<Image> Icon(Node& parent, std::string_view sprite, float side = 200, Color tint = kWhite);
// A plain colour over the whole parent.
Piece<Image> Shade(Node& parent, Color color);
// Parchment in a gold rim; the rim follows the node's rectangle.
Node& Card(Node& parent, float width, float height);
// The game's name with its dove and motto, 900 by 540.
Piece<Image> Logo(Node& parent);
// Two olive branches that flank something `gap` wide.
Node& Branches(Node& parent, float gap, float scale = 0.72f);
// The red dot of something new, on the parent's top right corner.
Piece<Image> Badge(Node& parent);

// Makes `node` itself catch touches in its rectangle, without drawing anything.
Node& CatchTouches(Node& node);

}  // namespace kit
