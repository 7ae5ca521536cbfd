#pragma once

#include <string>

#include "kit/buttons.h"
#include "kit/labels.h"

namespace kit {

struct CardStyle {
  std::string title = {};  // Without one there is no ribbon.
  float width = 860;
  float height = 900;
  bool rays = false;  // Turning rays behind the card, for a celebration.
};

// Makes `root` a Screen on the "Dialog" layer with a dimming Image that catches touches, and returns its child
// "Content": the card. The ribbon takes the card's top 100 units; keep 60 clear of the other edges.
// The title is LabelOf(*card.Find("Ribbon")).
Node& DialogCard(Node& root, const CardStyle& style);
// The same without a card: "Content" is empty and fills the screen.
Node& DialogSheet(Node& root, Color dim = kDim);

// A red ribbon with a title on it.
Node& Ribbon(Node& parent, std::string title, float width = 980);
// The cross on a card's top right corner.
Piece<Button> CloseButton(Node& card, Sound sound = Sound::Click);

}  // namespace kit
