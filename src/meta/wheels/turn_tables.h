#pragma once

#include <functional>

#include "meta/wheels/abs_turn_table.h"

namespace Lexivo {

// A wheel whose outcomes are an enumeration: Null, then the segments in order from 0.
template <class Outcome>
class LotteryTurnTable : public AbsTurnTable {
 public:
  using LotteryType = Outcome;

  void WhenActivated() override {
    delayToWaitFinishCall = 0;
    AbsTurnTable::WhenActivated();
  }
  LotteryType type() const { return type_; }

  std::function<void(LotteryType)> onFinish;

 private:
  virtual LotteryType Draw() const = 0;

  float GetTargetAngle() override {
    type_ = Draw();
    return type_ == LotteryType::Null ? 0 : static_cast<float>(type_) * kSegmentAngle;
  }
  void WaitOnFinishCall() override {
    if (onFinish) onFinish(type_);
  }

  LotteryType type_ = LotteryType::Null;
};

enum class WinLotteryType { Null = -1, Coin_R, Coin10, Coin25, Coin40, Coin120, Coin10_2 };

// The wheel after a level.
class WinTurnTable : public LotteryTurnTable<WinLotteryType> {
 public:
  // What Coin_R pays.
  static constexpr int kRandomCoinsMin = 20;
  static constexpr int kRandomCoinsMax = 40;

  // For a draw from 0 to 1.
  static LotteryType OutcomeOf(float draw);
  // 0 for an outcome without a fixed prize.
  static int CoinsOf(LotteryType type);

 private:
  LotteryType Draw() const override { return OutcomeOf(Random::Float()); }
};

enum class GameLotteryType { Null = -1, Hint, Coin20, Recharge, HintVideo, Coin100, Coin40 };

// The wheel within a level.
class GameTurnTable : public LotteryTurnTable<GameLotteryType> {
 public:
  struct CoinPrize {
    int coins = 0;
    int videoMultiplier = 1;
  };

  // For a draw from 1 to 100.
  static LotteryType OutcomeOf(int draw);
  // No coins for an outcome of another kind.
  static CoinPrize PrizeOf(LotteryType type);

 private:
  LotteryType Draw() const override;
};

// Each adds a whole wheel to `slot`, an empty node: 740 across, with a pointer that stands 40 above it.
WinTurnTable& AddWinTurnTable(Node& slot);
GameTurnTable& AddGameTurnTable(Node& slot, int rechargeCoins);

}  // namespace Lexivo
