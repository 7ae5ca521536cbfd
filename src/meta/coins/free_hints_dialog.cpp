/*
 * Runs the dialog that offers free coins for a video. The trigger type decides the amount shown,
 * what is logged and whether the gift button is checked again; Watch closes the dialog before the
 * video starts.
 */
#include "meta/coins/free_hints_dialog.h"

#include "framework/platform/ez_analytics.h"
#include "game/play/game_controller.h"
#include "meta/coins/rewarded_video.h"

namespace Lexivo {
namespace {

using enum RewardedVideoTriggerType;

void LogAfterShop(const std::string& action) { EzAnalytics::LogEvent("dlg_video_after_close_shop", action); }

void RecheckGift() {
  if (GameController* game = GameController::GetInstance()) game->UpdateGift();
}

}  // namespace

void FreeHintsDialog::WhenActivated() {
  Dialog::WhenActivated();
  ShowAmount();
}

void FreeHintsDialog::WhenDeactivated() {
  // Not when the scene takes the dialog with it.
  if (!IsOpened() && !isWatchClick_ && triggerType_ == Type_LevelPass) RecheckGift();
}

void FreeHintsDialog::ShowAmount() { coinText->setText(std::to_string(GetRewardCount())); }

// Callers set the type after opening, when an amount for the earlier type is already on show, so
// it is written again.
void FreeHintsDialog::SetTriggerType(RewardedVideoTriggerType type) {
  triggerType_ = type;
  ShowAmount();
  if (type == Type_Shop) LogAfterShop("show_dlg_video");
}

void FreeHintsDialog::Watch() {
  // Before Close, because WhenDeactivated uses it to tell watching from dismissing.
  isWatchClick_ = true;
  if (triggerType_ == Type_Shop) LogAfterShop("click_button_watch");
  Close();
  // Amount and type are copied, since the dialog may be gone when the video ends.
  ShowRewardedVideo("guide_dialog", [amount = GetRewardCount(), type = triggerType_] {
    FreeCoins::Pay(amount, type);
    if (type != Type_LevelPass) RecheckGift();
  });
}

}  // namespace Lexivo
