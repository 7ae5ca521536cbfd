/*
 * Makes both puzzle lists from one random stream. The daily sections draw first, the wheels they
 * used are struck out, and a LevelGenerator then makes one chapter per verse, in the order of the
 * verse list. Because the stream is shared, a change in what the daily puzzles draw also changes
 * the main levels.
 */
#include "content/generator/generate.h"

#include "content/common/files.h"
#include "content/generator/daily_generator.h"
#include "content/generator/level_generator.h"

namespace content {

void GeneratePuzzles(const Inputs& inputs, uint32_t seed, const std::filesystem::path& folder) {
  const Lexicon lexicon(inputs);
  Random random(seed);
  std::vector<Wheel> wheels = AllWheels(lexicon);

  // Few wheels suit a daily puzzle, so that mode chooses first and the main levels share out the rest.
  const std::vector<std::vector<Puzzle>> sections = GenerateDaily(wheels, lexicon, random);
  std::set<std::string> taken;
  for (const std::vector<Puzzle>& section : sections) {
    for (const Puzzle& puzzle : section) taken.insert(WheelKey(puzzle.letters));
  }
  std::erase_if(wheels, [&](const Wheel& wheel) { return taken.contains(wheel.key); });

  // The generator keeps pointers to the wheels, so the list must not change from here on.
  LevelGenerator generator(wheels, lexicon, random);
  std::vector<std::vector<Puzzle>> chapters;
  WithSource(inputs.sources / "verses.json", [&](const Json& source) {
    ForEachEntry(source.at("verses"), "verse", [&](const Json& reference, int) {
      chapters.push_back(generator.NextChapter(inputs.scripture.Text(reference.get<std::string>())));
    });
  });

  WriteFile(folder / "daily.json", FormatPuzzles("sections", sections));
  WriteFile(folder / "levels.json", FormatPuzzles("chapters", chapters));
}

}  // namespace content
