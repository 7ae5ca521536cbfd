#pragma once

#include <string>

#include "driver/driver.h"

namespace Lexivo {

// Carries out one line of the protocol in docs/driver.md and gives its answer, one line of JSON.
std::string RunCommand(Driver& driver, const std::string& line);

}  // namespace Lexivo
