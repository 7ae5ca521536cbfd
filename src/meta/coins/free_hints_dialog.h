#pragma once

#include "engine/ui/label.h"
#include "game/dialog/dialog.h"
#include "meta/coins/free_coins.h"

namespace Lexivo {

// Offers free coins for a video: at the first tap on the gift button, and when the shop closes without a sale.
class FreeHintsDialog : public Dialog {
 public:
  void SetTriggerType(RewardedVideoTriggerType type);
  void Watch();
  int GetRewardCount() const { return FreeCoins::Amount(triggerType_); }

  Ref<Label> coinText;

 private:
  void WhenActivated() override;
  void WhenDeactivated() override;
  void ShowAmount();

  RewardedVideoTriggerType triggerType_ = RewardedVideoTriggerType::Type_Other;
  bool isWatchClick_ = false;
};

void BuildFreeHintsDialog(Node& root);

}  // namespace Lexivo
