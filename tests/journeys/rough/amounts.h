#pragma once

#include <cstdlib>
#include <string_view>

namespace Lexivo {

// Whether the long versions of the journeys were asked for, with LEXIVO_FULL=1.
inline bool IsFullRun() {
  const char* value = std::getenv("LEXIVO_FULL");
  return value && std::string_view(value) == "1";
}

// Added to every seed, so that LEXIVO_SEED=n explores games that the usual run does not.
inline int SeedOffset() {
  const char* value = std::getenv("LEXIVO_SEED");
  return value ? std::atoi(value) : 0;
}

}  // namespace Lexivo
