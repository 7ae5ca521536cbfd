/*
 * Keeps the network time up to date and decides from it whether the daily lottery is due.
 */
#include "game/manager/game_status.h"

#include <algorithm>

#include "framework/time/ez_time.h"
#include "game/managers.h"
#include "game/side_modes/modle_order.h"

namespace Lexivo {

void GameStatus::UpdateNetWorkDateTime(Action call) {
  const auto onFetched = [this, call = std::move(call)](DateTime time) {
    netWorkDateTime = time;
    if (call) call();
  };
  Start(EzTime::FetchNetTime(onFetched, nullptr));
}

bool GameStatus::ShouldShowDaliyLottery() {
  PlayerData& player = *GameManager::playerData;
  if (!netWorkDateTime || !PlayerData::IsLaterDay(player.lastLoginNetTime(), netWorkDateTime)) return false;
  // Compared before the stored day is overwritten below: a gap of one day keeps the count, a gap
  // of two or more sets it back to 0.
  if (EzTime::SubtractDaysIgnoreHour(player.lastLoginNetTime(), *netWorkDateTime) > 1) player.setDailyLotteryCount(0);
  player.setLastLoginNetTime(*netWorkDateTime);
  return true;
}

bool GameStatus::IsAllModelPassed() const {
  // Stops at the first mode that still has levels left.
  return std::ranges::all_of(ModleOrder().orderHelps, [](const auto& mode) { return mode.IsAllLevelPass(); });
}

}  // namespace Lexivo
