// The level-complete dialog at the end of a chapter: the gift.

#include "framework/platform/ez_analytics.h"
#include "game/managers.h"
#include "meta/coins/game_button_util.h"
#include "meta/coins/rewarded_video.h"
#include "meta/win/win_dialog.h"

namespace Lexivo {
namespace {

constexpr char kSource[] = "chapter_pass";  // Of coins and of videos.
constexpr int kGiftCoins = 30;
constexpr int kDoubledCoins = 2 * kGiftCoins;
constexpr float kLeaveDelay = 0.2f;
constexpr float kLeaveDelayAfterVideo = 0.1f;

void Log(const std::string& action, const std::string& chapter) {
  EzAnalytics::LogEvent("dlg_chapter_pass_bonus", action, chapter);
}

}  // namespace

// Waits for a tap on the gift before showing what is in it. The coins are put down as owed when
// the offer appears, not when it is tapped.
void WinDialog::OfferGift() {
  Log("show_page_chapter_pass", chapterIndex_);
  // The frontier has already moved on, so a quit from here on must not take the gift with it.
  GameManager::playerData->OweCoins(kGiftCoins);
  giftEmptyObject->setActive(true);
  tapButton->node().setActive(true);
  tapButton->onClick.Subscribe(*this, [this] {
    // Hidden on the first tap, so that the gift cannot be opened twice and its listeners added
    // again.
    tapButton->node().setActive(false);
    Log("click_button_gift", chapterIndex_);
    ChapterPass_A();
  });
}

// The collect button is wired first whether or not a video is on offer, because it is also the
// fallback: a skipped video brings it back through ShowDoubleOffer(false).
void WinDialog::ChapterPass_A() {
  ClearChoices();
  ShowResult(kGiftCoins);
  // Holds a copy of the chapter and a guarded continuation instead of the dialog, so it can still
  // run after the dialog has gone.
  const Action landed = [chapter = chapterIndex_, leave = Continuation(true, kLeaveDelay)] {
    Log("click_button_next", chapter);
    leave();
  };
  GameButtonUtil::AddGainCoinListener(resultContinueButton_A, kGiftCoins, kSource, rectTransRubby, {}, landed,
                                      CoinLayoutType::LEFT_ADD, true, kGiftCoins);

  const bool hasVideo = CanShowRewardedVideo(kSource);
  ShowDoubleOffer(hasVideo);
  if (hasVideo) OfferDoubleGift();
}

// Either the doubling button and its refusal show, or the collect button alone, but never both
// sets.
void WinDialog::ShowDoubleOffer(bool offered) {
  resultVideoButton_A->node().setActive(offered);
  resultNoThanksButton_A->node().setActive(offered);
  resultContinueButton_A->node().setActive(!offered);
}

void WinDialog::OfferDoubleGift() {
  Log("show_button_video", chapterIndex_);
  // The callbacks that follow the video check this reference before they touch the dialog.
  const Ref self = *this;
  const Action tapped = [this] {
    // Each choice disables the other as soon as it is tapped, so the plain and the doubled gift
    // cannot both be claimed.
    resultNoThanksButton_A->setInteractable(false);
    Log("click_button_video", chapterIndex_);
  };
  const Action skipped = [self] {
    if (self) self->ShowDoubleOffer(false);
  };
  const Action watched = [self] {
    if (self) self->ShowResult(kDoubledCoins);
  };
  const Action landed = [leave = Continuation(true, kLeaveDelayAfterVideo)] {
    GameManager::gameStatus->gameSceneShouldAd = false;
    leave();
  };
  // Pays 60 coins but passes 30 last, the same amount that OfferGift put down as owed.
  GameButtonUtil::AddGainCoinVideoListener(resultVideoButton_A, kDoubledCoins, kSource, kSource, rectTransRubby, tapped,
                                           skipped, watched, landed, {}, CoinLayoutType::LEFT_ADD, true, kGiftCoins);

  const Action declined = [this] {
    resultVideoButton_A->setInteractable(false);
    Log("click_button_next_no_ad", chapterIndex_);
  };
  GameButtonUtil::AddGainCoinListener(resultNoThanksButton_A, kGiftCoins, kSource, rectTransRubby, declined,
                                      Continuation(true, kLeaveDelay), CoinLayoutType::LEFT_ADD, true, kGiftCoins);
}

}  // namespace Lexivo
