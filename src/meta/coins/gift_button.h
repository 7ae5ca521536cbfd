#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "framework/prelude.h"
#include "meta/coins/free_coins.h"

namespace Lexivo {

// Free coins for a video: slides into a level from the right while one is ready.
class GiftButton : public Component {
 public:
  bool isShowing() const { return isShowing_; }
  void setIsShowing(bool showing);

  void showRewardedVideoAd(RewardedVideoTriggerType triggerType, const std::string& adFrom);
  // Has the scene's controller decide anew whether the button shows.
  void UpdateGift();
  static int GetRewardCount() { return FreeCoins::Amount(RewardedVideoTriggerType::Type_LevelPass); }

  float hiddenX = 0;  // The local x off the screen; it shows at 0.

 private:
  void WhenCreated() override;
  void OnClick();

  double time_ = 0;  // The real time of its creation.
  bool isShowing_ = false;
  Tween slide_;
};

// `slot` is an empty node where the button, 144 across, rests: kit::kCornerInset from the screen's right edge.
GiftButton& AddGiftButton(Node& slot);

}  // namespace Lexivo
