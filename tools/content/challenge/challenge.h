#pragma once

#include <vector>

#include "content/common/files.h"
#include "content/common/inputs.h"
#include "content/common/source.h"

// The picture challenge, from challenge.txt.
namespace content {

// The picture stages: each answer with its pool of letters.
Json BuildChallenges(const Inputs& inputs);

// The verse stages.
Json BuildChallengeVerses(const Inputs& inputs);

// Four JPEGs for each challenge, named as the game asks for them. `figures` is the folder of the picture package.
std::vector<BundleEntry> BuildChallengePictures(const Inputs& inputs, const std::filesystem::path& figures);

}  // namespace content
