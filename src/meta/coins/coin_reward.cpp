#include "meta/coins/coin_reward.h"

#include "game/managers.h"

namespace Lexivo {

void PayCoins(CoinReward reward) {
  if (reward.amount <= 0) {
    if (reward.onFinish) reward.onFinish();
    return;
  }
  const auto overlay = GameManager::gameDialog->Open<CoinAnimationDialog>("CoinAnimationDialog", {}, {}, false);
  overlay->setType(reward.layout);
  overlay->GainCoin(reward.amount, reward.from, reward.start, reward.time, reward.delay, reward.minScale,
                    reward.maxScale, std::move(reward.onFinish));
}

}  // namespace Lexivo
