#pragma once

#include <set>
#include <string>

#include "driver/driver.h"

namespace Lexivo {

struct ShakeResult {
  int actions = 0;
  std::set<std::string> reached;
  // Empty, or what went wrong and the command that repeats it.
  std::string fault;
};

enum class Condition { Sound, Damaged };

// Lets a RandomPlayer with the launch's seed play it, in a process and a data folder of its own.
ShakeResult Shake(Driver::Options launch, int actions, Condition condition = Condition::Sound);

}  // namespace Lexivo
