#pragma once

#include <filesystem>

#include "content/common/scripture.h"

namespace content {

// What documents are made from.
struct Inputs {
  std::filesystem::path sources;  // The repository's content/ folder.
  const Scripture& scripture;
  std::filesystem::path scowl;  // The folder of the SCOWL word lists.
};

}  // namespace content
