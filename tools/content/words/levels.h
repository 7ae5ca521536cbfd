#pragma once

#include "content/common/inputs.h"
#include "content/common/source.h"

namespace content {

// How many levels a chapter has. Chapters count from 0.
int LevelsInChapter(int chapter);

// The level catalogue, from levels.json. Names, numbers and extra words are worked out here.
Json BuildLevels(const Inputs& inputs);

}  // namespace content
