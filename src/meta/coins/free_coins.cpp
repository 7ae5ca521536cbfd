/*
 * Sets how many coins a video is worth and pays them through the coin overlay. Amount depends on
 * where the video was offered, and Pay takes the number from its caller, so what was promised can
 * be what is paid.
 */
#include "meta/coins/free_coins.h"

#include <algorithm>

#include "framework/platform/ez_analytics.h"
#include "game/managers.h"
#include "game/play/game_controller.h"
#include "meta/coins/coin_reward.h"
#include "modes/challenge/challenge_controller.h"
#include "modes/daily/daily_puzzle_controller.h"

namespace Lexivo::FreeCoins {
namespace {

constexpr int kFullAmount = 62;
constexpr int kLeastAmount = 38;
constexpr int kLossPerDay = 4;
// (62 - 38) / 4 = 6 days until the least amount is reached.
constexpr int kDaysOfLoss = (kFullAmount - kLeastAmount) / kLossPerDay;

bool SceneHasShop() {
  return GameController::GetInstance() || DailyPuzzleController::GetInstance() || ChallengeController::GetInstance();
}

}  // namespace

int Amount(RewardedVideoTriggerType triggerType) {
  if (triggerType == RewardedVideoTriggerType::Type_Shop) return kFullAmount;
  if (triggerType == RewardedVideoTriggerType::Type_Other) return GameManager::gameConfig->videoReward();
  // Day count 0 gives 62, 3 gives 50, and 6 or more gives 38. The clamp also keeps a negative
  // count from raising the amount above 62.
  return kFullAmount - kLossPerDay * std::clamp(GameManager::playerData->rewardDayCount(), 0, kDaysOfLoss);
}

void Pay(int amount, RewardedVideoTriggerType triggerType) {
  GameManager::gameStatus->gameSceneShouldAd = false;
  // No start is given, so the coins pop up in the middle of the screen.
  PayCoins({.amount = amount,
            .from = "video_play",
            .layout = SceneHasShop() ? CoinLayoutType::LEFT_ADD : CoinLayoutType::LEFT_TEXT});
  if (triggerType == RewardedVideoTriggerType::Type_LevelPass) {
    EzAnalytics::LogEvent("act_game_video", "show_reward_result", "diamonds_" + std::to_string(amount));
  }
}

}  // namespace Lexivo::FreeCoins
