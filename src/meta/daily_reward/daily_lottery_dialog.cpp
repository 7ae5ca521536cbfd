/*
 * Runs the daily reward from sign-in to payout. Creation picks the day and prepares its reward,
 * Claim plays the day's mark, ShowResult swaps the panels, and Go hands out coins or half price
 * hints and closes. coinRewardCount_ carries the choice between the two kinds from CheckResult to
 * Go.
 */
#include "meta/daily_reward/daily_lottery_dialog.h"

#include "game/managers.h"
#include "meta/coins/coin_reward.h"
#include "services/analytics/analytics_util.h"

namespace Lexivo {
namespace {

void Report(const std::string& action, const std::string& label = "") {
  AnalyticsUtil::LogEvent("dlg_daily_reward", action, label);
}

}  // namespace

void DailyLotteryDialog::WhenCreated() {
  Dialog::WhenCreated();
  const int stored = GameManager::playerData->dailyLotteryCount();
  // A stored day outside the range starts the cycle again at the first day, which also keeps the
  // index into signItems valid.
  dailyCount_ = stored >= 0 && stored < maxDailyCount ? stored : 0;
  for (int day = 0; day < maxDailyCount; ++day) signItems[day]->Init(day < dailyCount_);
  signItems[dailyCount_]->todayMark->setActive(true);
  // The next day is stored as soon as the dialog is created, so this day is used up even without a
  // claim. With a maxDailyCount of 7, day 6 is followed by 0.
  GameManager::playerData->setDailyLotteryCount((dailyCount_ + 1) % maxDailyCount);
  CheckResult(dailyCount_);
}

void DailyLotteryDialog::WhenStarted() {
  Report("show_dlg_daily_reward");
  claimButton->onClick.Subscribe(*this, [this] { Claim(); });
}

void DailyLotteryDialog::CheckResult(int dailyCount) {
  const DailyReward& reward = kRewards.at(dailyCount);
  const bool paysCoins = reward.coins > 0;
  // -1 marks a day without coins, which Go then treats as a half price reward.
  coinRewardCount_ = paysCoins ? reward.coins : -1;
  hintHalveKeepMinutes_ = reward.halfPriceMinutes;
  Report("show_reward_day", std::to_string(dailyCount + 1));

  coinContent->setActive(paysCoins);
  hintContent->setActive(!paysCoins);
  if (paysCoins) {
    coinText->setText(std::to_string(coinRewardCount_));
  } else {
    hintText->setText(fmt::format("Half price hints for {0} min!", hintHalveKeepMinutes_));
  }
}

void DailyLotteryDialog::Claim() {
  // One claim only, as each would play the mark and subscribe Go once more.
  claimButton->setInteractable(false);
  signItems[dailyCount_]->DoShowOn([this] { ShowResult(); });
}

void DailyLotteryDialog::ShowResult() {
  GameManager::gameSound->Play("dailygift_get");
  signPanel->setActive(false);
  resultPanel->setActive(true);
  goButton->onClick.Subscribe(*this, [this] { Go(); });
}

void DailyLotteryDialog::Go() {
  // While the dialog cannot close nothing is paid either, so payout and closing stay together.
  if (!CanClose()) return;
  coinRewardCount_ > 0 ? DealCoinReward() : DealHintHavle();
  Close();
}

void DailyLotteryDialog::DealCoinReward() {
  Report("click_button_claim", std::to_string(coinRewardCount_));
  // Called before Close, so the start node's position is read while the dialog is still open.
  PayCoins({.amount = coinRewardCount_, .from = "daily_reward", .start = CoinStart(rubbyFlyStart)});
}

void DailyLotteryDialog::DealHintHavle() {
  Report("a3_gift_got", fmt::format("hint_{}", hintHalveKeepMinutes_));
  // The half price period counts from this tap, not from the opening of the dialog.
  GameManager::playerData->setHintcostHalveStart(Clock::Now());
  GameManager::playerData->setHintcostHalveContinue(hintHalveKeepMinutes_);
}

}  // namespace Lexivo
