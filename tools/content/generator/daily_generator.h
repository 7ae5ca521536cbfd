#pragma once

#include "content/generator/wheels.h"

namespace content {

// The sections of daily puzzles. Each section rises from its shortest board to its longest.
std::vector<std::vector<Puzzle>> GenerateDaily(const std::vector<Wheel>& wheels, const Lexicon& lexicon,
                                               Random& random);

}  // namespace content
