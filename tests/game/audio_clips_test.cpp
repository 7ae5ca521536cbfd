/*
 * Reads the game's sources for the names of clips, plays each one found along with the button,
 * connect and combo sounds, and compares what the driver heard with the names in the sound bundle.
 * Both sides are compared as sets, so repeats don't matter, but a bundled clip that nothing plays
 * fails the test.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/storage/bundle.h"
#include "framework/text/regex.h"
#include "game/managers.h"
#include "game_support/game_test.h"

namespace Lexivo {
namespace {

// The texts in quotes on the lines that play a sound or name one in a constant. Many are heard only deep in a mode.
std::set<std::string> ClipsNamedInTheSources() {
  // A constant may be a single name or an array. The match is made line by line, so a name that
  // wraps onto the line after its call or constant is not found.
  const BaseFramework::Regex namesAClip(R"(gameSound->Play\(|\bPlaySound\(|k\w+Sound(\[\])? = )");
  const BaseFramework::Regex quoted(R"re("(?<clip>\w+)")re");
  std::set<std::string> clips;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(LEXIVO_SOURCES)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream source(entry.path());
    for (std::string line; std::getline(source, line);) {
      if (!namesAClip.IsMatch(line)) continue;
      for (const auto& match : quoted.Matches(line)) clips.insert(match.at("clip"));
    }
  }
  return clips;
}

using AudioClips = GameTest;

TEST_F(AudioClips, TheSoundBundleHoldsExactlyThoseThatTheGamePlays) {
  LaunchAt({});
  // Drops what the launch itself played, so that only the calls below count.
  driver->TakeSounds();
  GameSound& sound = *GameManager::gameSound;
  for (const std::string& clip : ClipsNamedInTheSources()) sound.Play(clip);
  sound.PlayButton();
  // The counts run past the last clip of each series on purpose: PlayConnect(12) gives connect_8
  // again, and the set absorbs the repeat.
  for (int count = 1; count <= 12; ++count) {
    sound.PlayConnect(count);
    sound.PlayCombo(count);
  }
  Wait(0.1);
  const std::vector<std::string> heard = driver->TakeSounds();
  EXPECT_THAT(std::set(heard.begin(), heard.end()),
              testing::ElementsAreArray(Bundle::Open(Bundle::PathOf("audio/sound"))->Names()));
}

}  // namespace
}  // namespace Lexivo
