#pragma once

#include <cstdint>
#include <filesystem>

#include "content/common/inputs.h"

namespace content {

// The seed of the committed level lists.
inline constexpr uint32_t kShippedSeed = 1611;

// Writes levels.json, with a chapter for each verse of verses.json, and daily.json into `folder`. The same seed, verses
// and word lists always give the same files.
void GeneratePuzzles(const Inputs& inputs, uint32_t seed, const std::filesystem::path& folder);

}  // namespace content
