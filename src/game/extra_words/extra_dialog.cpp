/*
 * Works out how many coins the counted words are worth, shows the sum and pays it on request. Open
 * only clears a flag; the next EachFrame sees that and fills the dialog, so a reused dialog shows
 * fresh data each time. RefreshData caches the payout that UpdateUI displays and Claim pays.
 */
#include "game/extra_words/extra_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/extra_words/extra_word_data_mngr.h"
#include "game/managers.h"
#include "game/widgets/progress_bar.h"
#include "meta/coins/coin_reward.h"

namespace Lexivo {
namespace {

ExtraWordDataMngr& Store() { return GameManager::playerData->GetExtraWordDataMngr(); }

}  // namespace

Dialog& ExtraDialog::Open() {
  isDialogShowed_ = false;
  return Dialog::Open();
}

void ExtraDialog::EachFrame() {
  Dialog::EachFrame();
  if (!std::exchange(isDialogShowed_, true)) OnDialogShow();
}

void ExtraDialog::OnDialogShow() {
  RefreshData();
  extraWordsText->setText(fmt::format("{}", fmt::join(Store().GetWords(), " ")));
  noWordsNote->setActive(Store().GetWords().empty());
  UpdateUI();
}

void ExtraDialog::RefreshData() {
  constexpr int kEarlyTarget = ExtraWordDataMngr::kEarlyTarget;
  constexpr int kTarget = ExtraWordDataMngr::kTarget;
  extraProgress_ = Store().GetProgress();
  extraTragetCount_ = Store().GetTarget();

  // Early rewards are used up first. With 25 words and 2 early rewards left, early is 2 and later
  // is (25 - 10) / 10 = 1: 20 words are claimed for three rewards and 5 words stay.
  const int early = std::clamp(Store().GetLeft5Count(), 0, extraProgress_ / kEarlyTarget);
  const int later = (extraProgress_ - early * kEarlyTarget) / kTarget;
  left5Count_ = Store().GetLeft5Count() - early;
  claimExtra_ = early * kEarlyTarget + later * kTarget;
  reward_ = (early + later) * GameManager::gameConfig->extraWorldReward;
}

void ExtraDialog::UpdateUI() {
  progressBar->UpdateProgress(static_cast<float>(extraProgress_) / static_cast<float>(extraTragetCount_), 0.5f);
  SetProgressText(fmt::format("Extra words collected <color={}>{}</color><color=#50AE12FF>/{}</color>",
                              extraProgress_ < extraTragetCount_ ? "#EE2D2EFF" : "#50AE12FF", extraProgress_,
                              extraTragetCount_));
  SetClaimBtnText(reward_ > 0 ? "Collect" : "Close");
  SetHintNeedFindText(
      fmt::format("Find <color=#F66200FF>{}</color> extra words and you will get <color=#50AE12FF>{}</color>",
                  extraTragetCount_, GameManager::gameConfig->extraWorldReward));
}

void ExtraDialog::OnClaimBtnClick() { reward_ > 0 ? Claim() : Close(); }

void ExtraDialog::Claim() {
  if (reward_ == 0) return;
  GameManager::gameSound->PlayButton();
  Close();
  PayCoins({.amount = reward_,
            .from = "extra_word",
            .start = CoinStart(rubbyFlyStart),
            .layout = CoinLayoutType::LEFT_TEXT,
            .minScale = 1.5f});
  // The remainder must be stored before RefreshData reads it back. It is always short of the next
  // reward, so reward_ becomes 0 and another tap cannot pay twice.
  Store().SetProgress(extraProgress_ - claimExtra_);
  Store().SetLeft5Count(left5Count_);
  RefreshData();
  UpdateUI();
}

}  // namespace Lexivo
