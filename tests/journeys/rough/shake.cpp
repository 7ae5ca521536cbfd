#include "journeys/rough/shake.h"

#include <unistd.h>

#include <fstream>

#include "journeys/rough/child_process.h"
#include "journeys/rough/random_player.h"
#include "journeys/rough/saves.h"
#include "support/temp_dir.h"

namespace Lexivo {
namespace {

namespace fs = std::filesystem;

// Moves the script out of the folder that is about to go.
std::string HowToRepeat(const Driver::Options& launch, const fs::path& script) {
  static int kept = 0;
  const auto copy = fs::temp_directory_path() / fmt::format("lexivo-shake-{}-{}.txt", getpid(), ++kept);
  fs::rename(script, copy);
  return fmt::format("seed {}; to repeat it: {} < {}", launch.seed, CommandLineOf(launch), copy.string());
}

// Under the address sanitizer the leak check at exit now and then crashes in a thread of its own once a launch has
// drawn, whatever the game does; so damaged launches draw in the other builds only.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kDamagedLaunchesDraw = false;
#else
constexpr bool kDamagedLaunchesDraw = true;
#endif

// Outside the data folder, so that the commands that repeat a launch can draw too.
std::string ShotFile() { return (fs::temp_directory_path() / fmt::format("lexivo-shake-{}.png", getpid())).string(); }

}  // namespace

ShakeResult Shake(Driver::Options launch, int actions, Condition condition) {
  const testing_support::TempDir folder;
  const fs::path scriptFile = folder.path() / "script", reportFile = folder.path() / "report";
  launch.dataDir = folder.path() / "data";

  ShakeResult result;
  result.fault = RunInChild([&] {
    std::ofstream script(scriptFile), report(reportFile);
    Driver driver(launch);
    RandomPlayer player(driver, launch.seed, &script);
    player.gameIsDamaged = condition == Condition::Damaged;
    if (player.gameIsDamaged && kDamagedLaunchesDraw) player.drawInto = ShotFile();
    report << player.Play(actions);
    for (const std::string& name : player.reached()) report << ' ' << name;
    fs::remove(player.drawInto);
  });
  if (!result.fault.empty()) result.fault += "\n" + HowToRepeat(launch, scriptFile);

  std::ifstream report(reportFile);
  report >> result.actions;
  for (std::string name; report >> name;) result.reached.insert(name);
  return result;
}

}  // namespace Lexivo
