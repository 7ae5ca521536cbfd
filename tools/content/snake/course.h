#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/common/random.h"

// The lines that fall towards the snake, in the order it meets them.
namespace content {

constexpr int kLanes = 4;
constexpr int kLeastWordRowDistance = 5;  // In lines.

// A cell is empty, a plain block, food, "<right word>" or "[wrong word]".
using CourseLine = std::array<std::string, kLanes>;
using Course = std::vector<CourseLine>;
constexpr const char* kBlockCell = "[]";
constexpr const char* kFoodCell = "()";

struct WordChoice {
  std::string right;
  std::vector<std::string> wrong;  // At least one; as many are used as the row has room for.
};

// A course with one word row for each word. Later levels (`level` counts from 0) have more blocks, less food, more
// words to choose from and less time between them.
Course LayOutCourse(const std::vector<WordChoice>& words, int level, Random& random);

// Throws SourceError unless the word rows spell `words`, keep their distance and cannot be slipped past, and a snake
// that moves one lane a line can take every right word, and find food, without touching anything else.
void CheckCourse(const Course& course, const std::vector<std::string>& words);

}  // namespace content
