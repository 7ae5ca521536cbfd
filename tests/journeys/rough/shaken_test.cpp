#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <map>

#include "journeys/rough/amounts.h"
#include "journeys/rough/saves.h"
#include "journeys/rough/shake.h"

namespace Lexivo {
namespace {

constexpr int kShards = 8;
constexpr int kActionsInAll = 1'000'000;
constexpr int kActionsInShort = 8'000;
constexpr int kMostFaults = 5;

class Shaken : public testing::TestWithParam<int> {};

TEST_P(Shaken, RandomPlayFindsNoFault) {
  const int wanted = (IsFullRun() ? kActionsInAll : kActionsInShort) / kShards;
  const int perLaunch = IsFullRun() ? 1500 : 500;
  int actions = 0, faults = 0;
  std::map<std::string, int> launchesThatReached;
  for (int seed = SeedOffset() + GetParam(); actions < wanted && faults < kMostFaults; seed += kShards) {
    const ShakeResult result = Shake(RandomLaunch(seed), perLaunch);
    EXPECT_TRUE(result.fault.empty()) << result.fault;
    faults += !result.fault.empty();
    actions += result.actions;
    for (const std::string& name : result.reached) ++launchesThatReached[name];
    if (IsFullRun())
      fmt::print("seed {}: {} actions, reached {}\n", seed, result.actions, fmt::join(result.reached, " "));
  }
  fmt::print("{} actions; launches that reached each screen: {}\n", actions, launchesThatReached);
}

INSTANTIATE_TEST_SUITE_P(Shard, Shaken, testing::Range(0, kShards));

}  // namespace
}  // namespace Lexivo
