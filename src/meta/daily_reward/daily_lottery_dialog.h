#pragma once

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/dialog/dialog.h"
#include "meta/daily_reward/daily_lottery_item.h"

namespace Lexivo {

// One or the other.
struct DailyReward {
  int coins = 0;
  int halfPriceMinutes = 0;
};

// The reward for coming back, seven days in a row. Opening it moves the week on; only the go button pays.
class DailyLotteryDialog : public Dialog {
 public:
  static constexpr int maxDailyCount = 7;
  static constexpr std::array<DailyReward, maxDailyCount> kRewards = {{{.coins = 30},
                                                                       {.halfPriceMinutes = 15},
                                                                       {.coins = 50},
                                                                       {.coins = 60},
                                                                       {.halfPriceMinutes = 30},
                                                                       {.coins = 90},
                                                                       {.coins = 150}}};

  // Chooses the reward of a day, counted from 0.
  void CheckResult(int dailyCount);
  void ShowResult();
  void DealCoinReward();
  void DealHintHavle();

  Ref<Node> signPanel;
  std::array<Ref<DailyLotteryItem>, maxDailyCount> signItems;
  Ref<Button> claimButton;
  Ref<Node> resultPanel;
  Ref<Node> coinContent;
  Ref<Node> rubbyFlyStart;
  Ref<Label> coinText;
  Ref<Node> hintContent;
  Ref<Label> hintText;
  Ref<Button> goButton;

 private:
  void WhenCreated() override;
  void WhenStarted() override;
  void Claim();
  void Go();

  int hintHalveKeepMinutes_ = 0;
  int coinRewardCount_ = -1;
  int dailyCount_ = 0;
};

void BuildDailyLotteryDialog(Node& root);

}  // namespace Lexivo
