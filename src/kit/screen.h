#pragma once

#include <string>

#include "kit/pictures.h"

namespace kit {

// Makes `node` a canvas that covers the screen, and returns it. It is always at least 1080 by 1920 in its own units,
// so a layout of that size fits any screen: a tall one adds height, a wide one width. Anchor things to its edges.
// The node must be at the top level or under unscaled nodes.
Node& Screen(Node& node, std::string sortingLayer = "Default", int sortingOrder = 0);

enum class Scenery { DawnLake, MorningFields, NoonDesert, LamplitStudy, NightGarden };

// The painted view behind a Screen; add it first. `shade` darkens it, from 0 to 1, to set off what is in front.
Piece<Image> Backdrop(Node& screen, Scenery scenery = Scenery::DawnLake, float shade = 0);

}  // namespace kit
