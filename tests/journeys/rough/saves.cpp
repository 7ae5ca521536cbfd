/*
 * Builds the options for a launch by writing the preferences that a saved game would hold. One
 * path draws them from a seed, the other sets a few of them for a known chapter and purse. The
 * random path uses a single Dice for every choice in a fixed order, so a seed gives the same
 * launch each time, and a draw added or moved changes the launches of old seeds. Finished options
 * can also be written out as a shell command.
 */
#include "journeys/rough/saves.h"

#include "game/player/player_data.h"
#include "journeys/rough/dice.h"

namespace Lexivo {
namespace {

void Put(Prefs::Values& prefs, std::string_view key, Prefs::Value value) { prefs[std::string(key)] = std::move(value); }

// Most of what happens only once happens early, and the rest at the very end.
void PlaceFrontier(Prefs::Values& prefs, Dice& dice) {
  // Chapters count from 0 here. All five candidates are drawn before one is picked, so the number
  // of draws doesn't depend on which one wins.
  const int chapter =
      dice.Among({dice.Int(0, 3), dice.Int(0, 11), dice.Int(8, 100), dice.Int(8, 100), dice.Int(99, 102)});
  Put(prefs, PlayerData::UNLOCK_SECTION_INDEX, chapter);
  Put(prefs, PlayerData::UNLOCK_LEVEL_INDEX, dice.Int(0, chapter < 3 ? 4 : 12));
  // Trails the chapter, so it goes below zero at the start: chapter 0 gives a negative number.
  Put(prefs, PlayerData::LAST_COMPLETE_WISDOM, chapter - dice.Int(1, 3));
}

void PlaceSideModes(Prefs::Values& prefs, Dice& dice) {
  for (const auto key : {PlayerData::CURRENT_CHALLENGE_INDEX, PlayerData::CURRENT_SNAKE_INDEX,
                         PlayerData::CURRENT_QUIZ_INDEX, PlayerData::CURRENT_DAILY_INDEX}) {
    // The repeated 0 makes an untouched mode more likely.
    Put(prefs, key, dice.Among({0, 0, dice.Int(0, 10), dice.Int(0, 40), dice.Int(0, 400)}));
  }
}

void MakeUpAPast(Prefs::Values& prefs, Dice& dice) {
  Put(prefs, PlayerData::PLAYER_COIN, dice.Among({0, 59, 120, 500, 5'000, 1'234'567}));
  Put(prefs, PlayerData::USER_LOGIN_COUNT, dice.Int(0, 30));
  Put(prefs, PlayerData::DAILY_LOTTERY_COUNT, dice.Int(0, 8));
  for (const auto key : {PlayerData::LAST_LOGIN_NET_TIME, PlayerData::LAST_LOGIN_TIME, PlayerData::FIRST_LOGIN_TIME,
                         PlayerData::LAST_DAILY_TIME, PlayerData::LAST_RATE_TIME}) {
    // Each time is drawn by itself, so the first login may come out later than the last one.
    Put(prefs, key, dice.Among({"2026-03-05 09:00:00", "2026-03-04 21:00:00", "2026-01-10 12:00:00"}));
  }
  for (const auto key : {PlayerData::IS_REMOVE_ADS, PlayerData::IS_RATE, PlayerData::SHOULD_SHOW_WISDOM,
                         PlayerData::SHOULD_SHOW_HOME_DAILY_DIALOG, PlayerData::IS_DELETE_DIALOG_SHOWED,
                         PlayerData::SHOULD_SHOW_DAILY_LOTTERY_INLEVEL}) {
    Put(prefs, key, dice.OneIn(4) ? 1 : 0);
  }
}

}  // namespace

Driver::Options RandomLaunch(std::uint64_t seed) {
  // The plain seed goes into the options as well; its complement starts these dice elsewhere.
  Dice dice(~seed);
  Driver::Options options{.size = dice.Among<Vec2>({{1080, 1920}, {1200, 1600}, {900, 2100}}), .seed = seed};
  if (dice.OneIn(10)) return options;
  Put(options.prefs, PlayerData::IS_CCPA_ACCEPTED, 1);
  PlaceFrontier(options.prefs, dice);
  PlaceSideModes(options.prefs, dice);
  MakeUpAPast(options.prefs, dice);
  return options;
}

Driver::Options SettledLaunch(int chapter, int coins) {
  Driver::Options options;
  Put(options.prefs, PlayerData::IS_CCPA_ACCEPTED, 1);
  // Callers count chapters from 1 and the save from 0, so chapter 3 is stored as 2.
  Put(options.prefs, PlayerData::UNLOCK_SECTION_INDEX, chapter - 1);
  Put(options.prefs, PlayerData::PLAYER_COIN, coins);
  Put(options.prefs, PlayerData::LAST_LOGIN_NET_TIME, options.now);
  Put(options.prefs, PlayerData::SHOULD_SHOW_DAILY_LOTTERY_INLEVEL, 0);
  return options;
}

std::string CommandLineOf(const Driver::Options& options) {
  // The shell expands the mktemp part, so each repeat starts with an empty data folder.
  std::string line = fmt::format("lexivo-drive --data-dir $(mktemp -d) --size {}x{} --seed {}", options.size.x,
                                 options.size.y, options.seed);
  for (const auto& entry : options.prefs) {
    // The quotes keep a value with a space, such as a date and time, in one argument.
    std::visit([&](const auto& value) { line += fmt::format(" --pref '{}={}'", entry.first, value); }, entry.second);
  }
  return line;
}

}  // namespace Lexivo
