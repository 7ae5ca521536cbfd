/*
 * Checks that the game still starts and can be played when its package files or its stored values
 * are wrong. One suite damages files in a temporary copy of the package, the other puts a bad
 * value under the stored keys; both hand their launches to ExpectPlayable. Each spreads its files
 * or keys over groups by remainder, so that every one has its turn. A full run makes a group of
 * each single file or key, which ties a failure to its cause.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "engine/storage/files.h"
#include "engine/storage/package.h"
#include "journeys/rough/amounts.h"
#include "journeys/rough/dice.h"
#include "journeys/rough/saves.h"
#include "journeys/rough/shake.h"
#include "support/temp_dir.h"
#include "support/zip_bytes.h"

namespace Lexivo {
namespace {

namespace fs = std::filesystem;

// Every side mode is open by then.
constexpr int kLateChapter = 12;

// A fault ends the check here, but not the caller, which goes on to its next launch. The scenes
// reached are looked at as well, since a game stuck in loading may show no fault at all.
void ExpectPlayable(const Driver::Options& launch, const std::string& what) {
  const ShakeResult result = Shake(launch, IsFullRun() ? 400 : 150, Condition::Damaged);
  ASSERT_TRUE(result.fault.empty()) << what << ": " << result.fault;
  EXPECT_TRUE(result.reached.contains("Home") || result.reached.contains("Game")) << what << ": loading never ended";
}

enum class Damage { Missing, CutShort, Garbled, WrongInside };

void Inflict(Damage damage, const fs::path& file) {
  std::string bytes = Files::Read(file).value();
  // Seeded with the file's size, so that the same file is garbled in the same way on each run.
  Dice dice(bytes.size());
  switch (damage) {
    case Damage::Missing:
      // Returns at once, because the write at the end would bring the file back.
      return void(fs::remove(file));
    case Damage::CutShort:
      bytes.resize(bytes.size() / 2);
      break;
    case Damage::Garbled:
      // Each hit flips four bits of a byte, so it surely changes it, though a second hit on the
      // same place undoes the first.
      for (int hit = 0; hit < 20; ++hit) bytes[dice.Int(0, static_cast<int>(bytes.size()))] ^= 0x55;
      break;
    case Damage::WrongInside:
      // Well formed, but not what the game looks for: JSON that parses to a list with one number,
      // or a zip archive with two odd entries. Fonts and pictures get the archive too, as only the
      // extension .json is told apart.
      bytes = file.extension() == ".json" ? "[7]" : testing_support::ZipBytes({{"level", "?"}, {"quiz", ""}});
      break;
  }
  ASSERT_TRUE(Files::Write(file, bytes));
}

// Everything but the settings, which have defaults of their own: content, fonts, sprite pages and pictures alike.
std::vector<fs::path> ContentFiles(const fs::path& package) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(package)) {
    if (entry.is_regular_file() && entry.path() != package / "settings.json") files.push_back(entry);
  }
  // Directory iteration has no fixed order, and the files are chosen by index, so without sorting
  // the groups could differ between runs.
  std::ranges::sort(files);
  return files;
}

// The parameter is the kind of damage, which is the same for all the files harmed in one test.
class DamagedContent : public testing::TestWithParam<Damage> {
 protected:
  // Damages these files, by their place in ContentFiles, in a copy of the package.
  void Launch(const std::function<bool(std::size_t)>& isDamaged) {
    // Each call starts from a fresh copy, so damage does not add up from group to group. The copy
    // has to outlive both launches below.
    const testing_support::TempDir copy;
    fs::copy(Package::Default(), copy.path(), fs::copy_options::recursive);
    // Listed before any damage is done, so that removing a file does not shift the places of those
    // after it.
    const std::vector<fs::path> files = ContentFiles(copy.path());
    std::string what;
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (!isDamaged(i)) continue;
      Inflict(GetParam(), files[i]);
      what += files[i].lexically_relative(copy.path()).string() + " ";
    }
    // The same damaged copy is met by a launch with plain options and by one with a settled save.
    for (Driver::Options launch : {Driver::Options(), SettledLaunch(kLateChapter, 500)}) {
      launch.packageDir = copy.path();
      // The count goes on across calls, so no two launches of a test share a seed: with no offset
      // they get 1, 2, 3 and so on.
      launch.seed = SeedOffset() + ++launches;
      ExpectPlayable(launch, what);
    }
  }

  int launches = 0;
};

TEST_P(DamagedContent, TheGameStartsAndGoesOn) {
  Launch([](std::size_t) { return true; });
  const std::size_t groups = IsFullRun() ? ContentFiles(Package::Default()).size() : 2;
  // With two groups, files 0, 2, 4 are damaged first and then 1, 3, 5. Together with the launch
  // where all are damaged that makes three calls of two launches each, so six in the usual run.
  for (std::size_t group = 0; group < groups; ++group) Launch([=](std::size_t i) { return i % groups == group; });
  fmt::print("{} launches\n", launches);
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedContent,
                         testing::Values(Damage::Missing, Damage::CutShort, Damage::Garbled, Damage::WrongInside));

// The order matters only for the grouping: neighbours in this list fall into different groups.
constexpr const char* kStoredKeys[] = {"ABTEST_PLAYER_GROUP_ID",
                                       "ALL_EVALUATE_LEVEL",
                                       "APP_VERSION",
                                       "BUY_ANY_ITEM",
                                       "COINS",
                                       "CURRENT_CHALLENGE_INDEX",
                                       "CURRENT_DAILY_INDEX",
                                       "CURRENT_QUIZ_INDEX",
                                       "CURRENT_SNAKE_INDEX",
                                       "DAILY_LEVEL_BOX_PROGRESS",
                                       "DAILY_LOTTERY_COUNT",
                                       "EXTRA_FIRST",
                                       "EXTRA_LEFT5_COUNT",
                                       "EXTRA_PROGRESS",
                                       "EXTRA_WORDS",
                                       "FIRST_LOGIN_TIME",
                                       "FIRST_START_FOR_NOTIFICATION",
                                       "HINTCOST_HALVE_CONTINUT",
                                       "HINTCOST_HALVE_START",
                                       "HINTS_USE",
                                       "INTERSTITIAL_AD_COUNT",
                                       "IS_CCPA_ACCEPTED",
                                       "IS_DELETE_DIALOG_SHOWED",
                                       "IS_FEEDBACK",
                                       "IS_MUSIC_ON",
                                       "IS_NOTIFICATION_ON",
                                       "IS_RATE",
                                       "IS_SOUND_ON",
                                       "LAST_APP_VERSION",
                                       "LAST_COMPLETE_WISDOM",
                                       "LAST_DAILY_TIME",
                                       "LAST_HINT_CHALLENGE_SECTION",
                                       "LAST_INTERSTITIAL_AD_DATE",
                                       "LAST_LOGIN_NET_TIME",
                                       "LAST_LOGIN_TIME",
                                       "LAST_RATE_TIME",
                                       "LAST_REWARD_VIDEO_DATE",
                                       "LEVEL_BOX_PROGRESS",
                                       "LEVEL_DIAMONDS_USE",
                                       "LEVEL_PASS_TIME",
                                       "OWED_COINS",
                                       "PENDING_COINS",
                                       "PLAYER_SCORE",
                                       "RATE_CLOSE_COUNT",
                                       "REMOVE_ADS",
                                       "REWARD_DAY_COUNT",
                                       "REWARD_VIDEO_COUNT",
                                       "SHOULD_SHOW_DAILY_DIALOG",
                                       "SHOULD_SHOW_DAILY_LOTTERY_INLEVEL",
                                       "SHOULD_SHOW_FIRSTRECHARGE",
                                       "SHOULD_SHOW_HOME_DAILY_DIALOG",
                                       "SHOULD_SHOW_HOME_DAILY_POINT",
                                       "SHOULD_SHOW_WISDOM",
                                       "SHOW_VIDEO_HINT",
                                       "UNLOCK_LEVEL_INDEX",
                                       "UNLOCK_SECTION_INDEX",
                                       "USER_LOGIN_COUNT",
                                       "USER_LOGIN_COUNT_IN7"};

// The parameter is one wrong value, put under every key of a group whatever type the game expects
// there.
class WrongStoredValue : public testing::TestWithParam<Prefs::Value> {};

TEST_P(WrongStoredValue, TheGameStartsAndGoesOn) {
  const std::size_t groups = IsFullRun() ? std::size(kStoredKeys) : 4;
  for (std::size_t group = 0; group < groups; ++group) {
    Driver::Options launch = SettledLaunch(kLateChapter, 500);
    launch.seed = SeedOffset() + group;
    // With four groups, group 0 takes keys 0, 4, 8 and so on, which are ABTEST_PLAYER_GROUP_ID,
    // COINS and CURRENT_SNAKE_INDEX. Set after SettledLaunch, so the wrong value wins over one
    // that it stored under the same key.
    for (std::size_t i = group; i < std::size(kStoredKeys); i += groups) launch.prefs[kStoredKeys[i]] = GetParam();
    // The command line stands in the failure message, as it tells which keys this launch had
    // wrong.
    ExpectPlayable(launch, CommandLineOf(launch));
  }
  fmt::print("{} launches\n", groups);
}

// A negative number, both ends of int, a float far beyond int, a string full of separators and a
// date far ahead. The tests are named by index, 0 to 5, since a test name may not hold such
// characters.
INSTANTIATE_TEST_SUITE_P(Each, WrongStoredValue,
                         testing::Values(Prefs::Value(-1), INT_MIN, INT_MAX, 1e30f, "x,|;[\"1", "9999-12-31 23:59:59"),
                         [](const auto& each) { return std::to_string(each.index); });

}  // namespace
}  // namespace Lexivo
