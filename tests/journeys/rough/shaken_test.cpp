/*
 * Plays launches made from successive seeds and expects no fault in them. The seeds are shared out
 * among parallel shards, each of which goes on until its share of the actions is used up or it has
 * met too many faults. The names of the screens reached are gathered over a shard's launches, and
 * a full run also holds them against the dialog templates.
 */
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/template.h"
#include "journeys/rough/amounts.h"
#include "journeys/rough/saves.h"
#include "journeys/rough/shake.h"

namespace Lexivo {
namespace {

constexpr int kShards = 8;
constexpr int kActionsInAll = 1'000'000;
constexpr int kActionsInShort = 8'000;
constexpr int kMostFaults = 5;

// Those that no control of a player's build opens.
const std::set<std::string> kNeverOpened = {"ChallengeHintsDialog", "DailyHintsDialog", "DebugDialog",
                                            "FirstRechargeDialog"};

// The scenes that are played have dialogs of their own, so these stand for them too.
void ExpectEveryDialogAmong(const std::map<std::string, int>& reached) {
  const Driver game({});
  for (const auto& dialog : Templates::LoadAll("Prefabs/Dialog")) {
    EXPECT_TRUE(reached.contains(dialog.name) || kNeverOpened.contains(dialog.name))
        << dialog.name << " was not reached";
  }
}

class Shaken : public testing::TestWithParam<int> {};

TEST_P(Shaken, RandomPlayFindsNoFault) {
  // A full run gives each shard 1,000,000 / 8 = 125,000 actions, a short one 8,000 / 8 = 1,000,
  // which is two launches of 500.
  const int wanted = (IsFullRun() ? kActionsInAll : kActionsInShort) / kShards;
  const int perLaunch = IsFullRun() ? 1500 : 500;
  int actions = 0, faults = 0;
  std::map<std::string, int> launchesThatReached;
  // Steps of kShards keep the shards apart: with an offset of 0, shard 3 plays seeds 3, 11, 19 and
  // so on.
  for (int seed = SeedOffset() + GetParam(); actions < wanted && faults < kMostFaults; seed += kShards) {
    const ShakeResult result = Shake(RandomLaunch(seed), perLaunch);
    EXPECT_TRUE(result.fault.empty()) << result.fault;
    // A launch that fails during play reports no actions, so without this count a game that fails
    // every time would keep the loop going for ever.
    faults += !result.fault.empty();
    actions += result.actions;
    for (const std::string& name : result.reached) ++launchesThatReached[name];
    if (IsFullRun())
      fmt::print("seed {}: {} actions, reached {}\n", seed, result.actions, fmt::join(result.reached, " "));
  }
  fmt::print("{} actions; launches that reached each screen: {}\n", actions, launchesThatReached);
  if (IsFullRun()) ExpectEveryDialogAmong(launchesThatReached);
}

INSTANTIATE_TEST_SUITE_P(Shard, Shaken, testing::Range(0, kShards));

}  // namespace
}  // namespace Lexivo
