#include "content/generator/difficulty.h"

#include <algorithm>
#include <iterator>

#include "content/words/levels.h"

namespace content {
namespace {

struct Stage {
  int first_chapter;  // As players count them, from 1.
  Difficulty peak;
};

constexpr Stage kStages[] = {{1, {3, 2}},  {2, {4, 3}},  {3, {4, 4}},  {5, {5, 5}},   {8, {5, 6}},   {13, {6, 7}},
                             {22, {6, 8}}, {34, {6, 9}}, {45, {7, 9}}, {55, {7, 10}}, {70, {7, 11}}, {85, {7, 12}}};
constexpr int kFewestWords = 2;

// How many words short of the stage's peak each tenth of a chapter stays: two waves, each starting from a breather,
// which also has a letter less.
constexpr int kBreather = 2;
constexpr int kRelief[] = {kBreather, 1, 1, 0, 0, kBreather, 1, 1, 0, 0};

}  // namespace

Difficulty DifficultyOf(int chapter, int level) {
  Difficulty peak = kStages[0].peak;
  for (const Stage& stage : kStages) {
    if (stage.first_chapter <= chapter + 1) peak = stage.peak;
  }
  const int relief = kRelief[level * std::ssize(kRelief) / LevelsInChapter(chapter)];
  return {.letters = std::max(kStages[0].peak.letters, peak.letters - (relief == kBreather)),
          .words = std::max(kFewestWords, peak.words - relief)};
}

}  // namespace content
