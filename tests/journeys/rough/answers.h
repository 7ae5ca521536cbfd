#pragma once

#include <string>
#include <vector>

namespace Lexivo {

// Driver commands, each of which gives a right answer to the puzzle on the screen. None where there is no puzzle.
std::vector<std::string> RightAnswers();

}  // namespace Lexivo
