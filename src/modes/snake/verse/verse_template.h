#pragma once

#include "modes/snake/verse/lection_content.h"

namespace Lexivo::Snake {

// Two rows of light letters, 960 by 124, for a dark panel.
Piece<LectionContent> AddPlayingVerse(Node& panel);
// The whole verse and its reference, in ink.
Piece<LectionContent> AddBookPages(Node& book);
Piece<LectionContent> AddBookReference(Node& book);

}  // namespace Lexivo::Snake
