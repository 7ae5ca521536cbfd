#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <csignal>

#include "driver/frame_hooks.h"
#include "game/managers.h"
#include "game_support/challenge_player.h"
#include "host/saved_state.h"
#include "journeys/rough/amounts.h"
#include "journeys/rough/child_process.h"
#include "journeys/rough/random_player.h"
#include "journeys/rough/saves.h"
#include "support/temp_dir.h"

namespace Lexivo {
namespace {

using testing_support::TempDir;

// What a kill must not harm.
struct Standing {
  std::pair<int, int> frontier() const { return {chapter, level}; }
  bool operator==(const Standing&) const = default;

  int chapter = 0;
  int level = 0;
  int coins = 0;  // Those in flight and those owed too.
  int challenge = 0;
};

std::ostream& operator<<(std::ostream& out, const Standing& standing) {
  return out << standing.chapter + 1 << "-" << standing.level + 1 << " with " << standing.coins
             << " coins at challenge " << standing.challenge + 1;
}

Standing StandingNow() {
  const PlayerData& player = *GameManager::playerData;
  return {player.unlockSectionIndex(), player.unlockLevelIndex(),
          player.coin() + player.pendingCoins() + player.owedCoins(), player.currentChallengeIndex()};
}

// What a launch showed. A frame is saved after it is drawn, so a kill may cost the last one, but no more.
struct Witness {
  static constexpr int kChangesKept = 64;

  void Change(int frame) {
    lastFrameOfChange = frame;
    if (changeCount < kChangesKept) changes[changeCount++] = frame;
  }

  Standing atLaunch, lastButOne, last;
  int frames = 0;
  int lastFrameOfChange = 0;
  std::array<int, kChangesKept> changes{};  // The frames of the first changes.
  int changeCount = 0;
};

using Play = std::function<void(Driver&)>;
constexpr int kNever = -1;

// When a launch dies. From `frame` on it waits for a change of standing, when it has a `lag`, and dies that many
// frames after it; if none comes, it dies all the same a while later.
struct Kill {
  static constexpr int kChangeAwaited = 600;
  // Once the frame is drawn: before its commit, when nothing it did is on disk; at the instant after the commit, when
  // all is on disk and the next frame has not yet begun; or a random moment soon after, in the commit or a frame on.
  enum class Moment { BeforeCommit, AfterCommit, SoonAfter };

  int frame = kNever;
  std::optional<int> lag;
  Moment moment = Moment::SoonAfter;
  std::chrono::microseconds delay{0};  // After the drawing, when it comes soon after.
};

// At any moment of the first `frames`, or about a change of standing.
Kill AnyKill(Dice& dice, int frames) {
  return {.frame = dice.Int(0, frames),
          .lag = dice.OneIn(2) ? std::optional(dice.Int(0, 3)) : std::nullopt,
          .moment = dice.Among({Kill::Moment::BeforeCommit, Kill::Moment::SoonAfter, Kill::Moment::AfterCommit}),
          .delay = std::chrono::microseconds(dice.Int(0, 400))};
}

// A data folder that is launched again and again, each time in a new process.
class Phone {
 public:
  explicit Phone(Driver::Options firstLaunch) : launch_(std::move(firstLaunch)) { launch_.dataDir = folder_.path(); }

  Witness Launch(const Play& play, Kill kill = {}) {
    const Shared<Witness> seen;
    const std::string ending = RunInChild([&] {
      Driver driver(launch_);
      seen->atLaunch = seen->lastButOne = seen->last = StandingNow();
      int dueFrame = kill.lag ? kill.frame + Kill::kChangeAwaited : kill.frame;
      driver.onDraw = [&] {
        const int frame = seen->frames++;
        if (StandingNow() != seen->last) {
          seen->Change(frame);
          if (kill.lag && frame >= kill.frame) dueFrame = std::min(dueFrame, frame + *kill.lag);
        }
        seen->lastButOne = std::exchange(seen->last, StandingNow());
        if (frame != dueFrame) return;
        if (kill.moment == Kill::Moment::BeforeCommit) raise(SIGKILL);
        if (kill.moment == Kill::Moment::SoonAfter) KillThisProcessIn(kill.delay);
      };
      FrameHooks::OnEnd().Subscribe([&] {
        if (seen->frames - 1 == dueFrame && kill.moment == Kill::Moment::AfterCommit) raise(SIGKILL);
      });
      play(driver);
      driver.Quit();
      for (const std::string& line : driver.TakeErrors()) throw std::runtime_error("error line: " + line);
    });
    EXPECT_TRUE(ending.empty() || (ending == kKilled && kill.frame != kNever)) << ending;
    kills += ending == kKilled;
    CheckAgainstLastLaunch(seen->atLaunch);
    launch_.prefs.clear();
    ++launch_.seed;
    return *(before_ = *seen);
  }

  int kills = 0;

 private:
  void CheckAgainstLastLaunch(const Standing& now) const {
    if (!before_) return;
    EXPECT_TRUE(now == before_->last || now == before_->lastButOne) << "left at " << before_->last << ", found " << now;
    EXPECT_GE(now.frontier(), before_->lastButOne.frontier());
  }

  TempDir folder_;
  Driver::Options launch_;
  std::optional<Witness> before_;
};

void JustLook(Driver&) {}

constexpr int kShards = 4;

class KilledAtPlay : public testing::TestWithParam<int> {};

TEST_P(KilledAtPlay, TheNextLaunchFindsTheLastFrame) {
  constexpr int kKillsOfOneSave = 5;
  const int wanted = IsFullRun() ? 80 : kKillsOfOneSave;
  int kills = 0;
  for (int seed = SeedOffset() + GetParam(); kills < wanted && !HasFailure(); seed += kShards) {
    SCOPED_TRACE(CommandLineOf(RandomLaunch(seed)));
    Dice dice(seed);
    Phone phone(RandomLaunch(seed));
    while (phone.kills < kKillsOfOneSave && !HasFailure()) {
      const int playerSeed = dice.Int(0, 1'000'000);
      phone.Launch([=](Driver& driver) { RandomPlayer(driver, playerSeed).Play(1'000'000); }, AnyKill(dice, 4000));
    }
    phone.Launch(JustLook);
    kills += phone.kills;
  }
  fmt::print("{} kills\n", kills);
}

INSTANTIATE_TEST_SUITE_P(Shard, KilledAtPlay, testing::Range(0, kShards));

// For some seconds, taps the first of these that can be tapped.
Play Pressing(double seconds, std::vector<std::string> controls) {
  return [=](Driver& driver) {
    constexpr double kPause = 0.25;
    for (double left = seconds; left > 0; left -= kPause) {
      std::ranges::find_if(controls, [&](const std::string& control) { return driver.Press(control); });
      driver.Wait(kPause);
    }
  };
}

// Each errand is done once in peace, to learn when it pays, then again and again with a kill around that moment.
class KilledOnAnErrand : public testing::Test {
 protected:
  static constexpr int kCoins = 500;
  const int kills = IsFullRun() ? 60 : 4;

  ~KilledOnAnErrand() override { fmt::print("{} kills\n", kills); }

  // In the frame of one of the errand's changes or just after, or near its last change.
  Kill KillAround(const Witness& undisturbed) {
    Kill kill = AnyKill(dice, undisturbed.frames);
    if (undisturbed.changeCount > 0 && !dice.OneIn(4)) {
      kill.frame = undisturbed.changes[dice.Int(0, undisturbed.changeCount)] + dice.Among({0, 0, 1, 2});
    } else {
      const int reach = dice.Among({3, 30, 120, undisturbed.lastFrameOfChange});
      kill.frame = undisturbed.lastFrameOfChange + dice.Int(-reach, reach);
    }
    kill.frame = std::clamp(kill.frame, 0, undisturbed.frames - 60);
    kill.lag.reset();
    return kill;
  }

  // Kills the errand about the changes of its undisturbed run. The launch after each kill, which does `next`, ends
  // with the errand done or as if never begun.
  void ExpectAllOrNothing(const Driver::Options& launch, const Play& errand, const Witness& undisturbed,
                          const Play& next) {
    for (int kill = 0; kill < kills; ++kill) {
      Phone phone(launch);
      phone.Launch(errand, KillAround(undisturbed));
      ASSERT_EQ(phone.kills, 1);
      const Standing after = phone.Launch(next).last;
      EXPECT_TRUE(after == undisturbed.last || after == undisturbed.atLaunch) << after;
    }
  }

  Dice dice{static_cast<std::uint64_t>(SeedOffset())};
};

TEST_F(KilledOnAnErrand, EverySaleIsDeliveredOnce) {
  constexpr int kPack = 240;
  const Play buy = Pressing(8, {"BuyButton", "Buy 240", "CoinCounter"});
  const Witness undisturbed = Phone(SettledLaunch(4, kCoins)).Launch(buy);
  ASSERT_GE(undisturbed.last.coins, kCoins + kPack);

  for (int kill = 0; kill < kills; ++kill) {
    Phone phone(SettledLaunch(4, kCoins));
    phone.Launch(buy, KillAround(undisturbed));
    ASSERT_EQ(phone.kills, 1);
    const Shared<int> sales;
    const Witness after = phone.Launch([&](Driver& driver) {
      Pressing(12, {"CoinCounter"})(driver);
      *sales = host::LoadState("store").value("sales", 0);
    });
    EXPECT_EQ(after.last.coins, kCoins + *sales * kPack);
  }
}

TEST_F(KilledOnAnErrand, TheDailyRewardIsNeverPaidTwice) {
  Driver::Options launch = SettledLaunch(4, kCoins);
  launch.prefs["LAST_LOGIN_NET_TIME"] = "2026-03-04 10:00:00";
  const Play claim = Pressing(12, {"Collect", "Claim"});
  const Witness undisturbed = Phone(launch).Launch(claim);
  ASSERT_GT(undisturbed.last.coins, kCoins);
  // The day's reward is offered once, and goes with its dialog when it is not taken.
  ExpectAllOrNothing(launch, claim, undisturbed, claim);
}

// Leaves the moment the last word is in, so that the next launch begins with the win.
void FillTheGrid(Driver& driver) {
  Pressing(8, {"Play"})(driver);
  for (const std::string& word : GameManager::gameLevel->CurrentLevel()->answerList()) {
    driver.Wait(1);
    driver.Spell(word);
  }
}

TEST_F(KilledOnAnErrand, AChapterIsPassedOnceAndItsGiftNeverPaidTwice) {
  constexpr int kDoubledGift = 60;
  Driver::Options launch = SettledLaunch(4, kCoins);
  const Shared<int> levels;
  Phone(launch).Launch([&](Driver& driver) {
    driver.Wait(3);
    *levels = GameManager::gameLevel->GetCount(3);
  });
  launch.prefs["UNLOCK_LEVEL_INDEX"] = *levels - 1;
  const Play collect = Pressing(24, {"ContinueButton", "Double It", "Collect", "OpenGiftButton", "Play"});

  Phone calm(launch);
  const int coins = calm.Launch(FillTheGrid).last.coins;
  const Witness undisturbed = calm.Launch(collect);
  ASSERT_EQ(undisturbed.last, (Standing{4, 0, coins + kDoubledGift}));

  for (int kill = 0; kill < kills; ++kill) {
    Phone phone(launch);
    phone.Launch(FillTheGrid);
    phone.Launch(collect, KillAround(undisturbed));
    ASSERT_EQ(phone.kills, 1);
    // A gift that was on offer but not yet taken is owed, and the launch after the kill pays the plain amount.
    const Standing after = phone.Launch(collect).last;
    EXPECT_TRUE(after == undisturbed.last || after == (Standing{4, 0, coins + kDoubledGift / 2})) << after;
  }
}

TEST_F(KilledOnAnErrand, AWonChallengeIsEitherPaidOrLeftToPlayAgain) {
  Driver::Options launch = SettledLaunch(12, kCoins);
  launch.prefs["CURRENT_CHALLENGE_INDEX"] = 3;
  const Play win = [](Driver& driver) {
    Pressing(6, {"Four Pictures Button", "More Games"})(driver);
    ChallengePlayer(driver).Solve();
    Pressing(6, {"No, thanks"})(driver);
  };
  const Witness undisturbed = Phone(launch).Launch(win);
  ASSERT_EQ(undisturbed.last, (Standing{11, 0, kCoins + 100, 4}));
  ExpectAllOrNothing(launch, win, undisturbed, JustLook);
}

}  // namespace
}  // namespace Lexivo
