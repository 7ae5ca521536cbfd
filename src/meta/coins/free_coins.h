#pragma once

// The free coins for a video, which the gift button and its dialog offer.
namespace Lexivo {

enum class RewardedVideoTriggerType { Type_Shop, Type_LevelPass, Type_Other };

namespace FreeCoins {

// What the video pays.
int Amount(RewardedVideoTriggerType triggerType);
// For a video that was watched to its end.
void Pay(int amount, RewardedVideoTriggerType triggerType);

}  // namespace FreeCoins
}  // namespace Lexivo
