#include "meta/coins/coin_reward.h"

#include "game/managers.h"

namespace Lexivo {

void PayCoins(CoinReward reward) {
  if (reward.amount <= 0) {
    if (reward.onFinish) reward.onFinish();
    return;
  }
  // In the frame in which the overlay records the coins as pending, so that a kill leaves the prize either owed or in
  // flight, never both.
  GameManager::playerData->TakeUpOwedCoins(reward.owed);
  const auto overlay = GameManager::gameDialog->Open<CoinAnimationDialog>("CoinAnimationDialog", {}, {}, false);
  overlay->setType(reward.layout);
  overlay->GainCoin(reward.amount, reward.from, reward.start, reward.time, reward.delay, reward.minScale,
                    reward.maxScale, std::move(reward.onFinish));
}

}  // namespace Lexivo
