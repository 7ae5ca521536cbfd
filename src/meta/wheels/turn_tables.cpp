/*
 * Maps an even random draw to a weighted outcome through rising limits, where each outcome's
 * chance is the gap to the limit before it, and looks up what the coin outcomes pay.
 */
#include "meta/wheels/turn_tables.h"

#include "services/ads/game_ad_manager.h"

namespace Lexivo {
namespace {
// Draws up to here reach each outcome but HintVideo.
constexpr int kLastDrawWithoutVideo = 75;
constexpr int kLastDraw = 100;
}  // namespace

// In percent: 30, 30, 20, 10, then 8 for Coin40 and 2 for Coin120.
WinLotteryType WinTurnTable::OutcomeOf(float draw) {
  using enum WinLotteryType;
  if (draw <= 0.3f) return Coin10;
  if (draw <= 0.6f) return Coin10_2;
  if (draw <= 0.8f) return Coin25;
  if (draw <= 0.9f) return Coin_R;
  return draw <= 0.98f ? Coin40 : Coin120;
}

int WinTurnTable::CoinsOf(LotteryType type) {
  switch (type) {
    case LotteryType::Coin10:
    case LotteryType::Coin10_2:
      return 10;
    case LotteryType::Coin25:
      return 25;
    case LotteryType::Coin40:
      return 40;
    case LotteryType::Coin120:
      return 120;
    default:
      return 0;
  }
}

GameLotteryType GameTurnTable::OutcomeOf(int draw) {
  using enum GameLotteryType;
  if (draw <= 25) return Coin20;
  if (draw <= 45) return Coin40;
  if (draw <= 50) return Coin100;
  if (draw <= 55) return Hint;
  return draw <= kLastDrawWithoutVideo ? Recharge : HintVideo;
}

GameTurnTable::CoinPrize GameTurnTable::PrizeOf(LotteryType type) {
  switch (type) {
    case LotteryType::Coin20:
      return {20, 6};
    case LotteryType::Coin40:
      return {40, 3};
    case LotteryType::Coin100:
      return {100, 2};
    default:
      return {};
  }
}

GameLotteryType GameTurnTable::Draw() const {
  // Without a video the same limits share 75 draws, so Coin20 rises from 25 in 100 to one in
  // three.
  const int last = GameAdManager::IsCanShowAD(GameAdID::RewardGameID) ? kLastDraw : kLastDrawWithoutVideo;
  return OutcomeOf(Random::Int(1, last + 1));
}

}  // namespace Lexivo
