#pragma once

#include <string>

#include "meta/coins/coin_reward.h"

// Turns a plain button into one that pays, shows a video, or pays after a video. A tap disables the button component.
// With `clearListenner` the new handler replaces those that the button had, and works once; the click sound stays.
// Any action may be empty. Those after a video or after the coins capture values and Refs. Videos always run on the
// reward placement, whatever `placementId` says. `owed` is the payment's CoinReward::owed: for a prize already owed,
// the plain prize, whatever the video made of `coin`.
namespace Lexivo::GameButtonUtil {

void AddGainCoinListener(Ref<Button> btn, int coin, const std::string& coinFrom, Ref<Node> coinFlyStart, Action onClick,
                         Action onFinish, CoinLayoutType coinLayoutType = CoinLayoutType::LEFT_ADD,
                         bool clearListenner = true, int owed = 0);

void AddVideoListener(Ref<Button> btn, const std::string& adFrom, Action onClick, Action onSkip, Action onFinish,
                      const std::string& placementId = {}, bool clearListenner = true);

void AddGainCoinVideoListener(Ref<Button> btn, int coin, const std::string& coinFrom, const std::string& adFrom,
                              Ref<Node> coinFlyStart, Action onClick, Action onSkip, Action onReward, Action onFinish,
                              const std::string& placementId = {},
                              CoinLayoutType coinLayoutType = CoinLayoutType::LEFT_ADD, bool clearListenner = true,
                              int owed = 0);

}  // namespace Lexivo::GameButtonUtil
