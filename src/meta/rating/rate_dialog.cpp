/*
 * Runs the two rating dialogs, which hand over through `gameStatus->rateStar`. A tap on a low star
 * stores its index there and makes the rate dialog open the feedback form, which reads the index
 * back to light its stars and to send their number. Leaving either dialog by its cross adds one to
 * the same count of refusals.
 */
#include "meta/rating/rate_dialog.h"

#include "framework/platform/ez_analytics.h"
#include "framework/platform/ez_device.h"
#include "framework/text/parsing.h"
#include "game/managers.h"
#include "game/play/game_controller.h"

namespace Lexivo {
namespace {

void CountRefusal() { GameManager::playerData->setRateCloseCount(GameManager::playerData->rateCloseCount() + 1); }

// Takes the level from the running game, and falls back on the current level of `gameLevel` when
// there is no game or it has no level yet.
std::string PlayedLevelName() {
  const GameController* game = GameController::GetInstance();
  return game && game->levelBean ? game->levelBean->levelName : GameManager::gameLevel->CurLevelName();
}

}  // namespace

void RateDialog::WhenStarted() {
  contentText->setText(androidText);
  GameManager::gameStatus->shouldShowRate = false;
  GameManager::playerData->setLastRateTime(Clock::Now());
  EzAnalytics::LogEvent("dlg_rateus", "show_dlg_rate");
}

void RateDialog::OnRateUsClick() {
  RateInStore();
  Close();
}

void RateDialog::OnFeedback() {
  doAnimation = false;
  GameManager::gameDialog->Open("FeedbackDialog");
  Close();
}

void RateDialog::OnCloseButtonClick() {
  CountRefusal();
  EzAnalytics::LogEvent("dlg_rateus", "close_dlg_rate");
}

void FeedbackDialog::WhenCreated() {
  Dialog::WhenCreated();
  inputField->onValueChanged.Subscribe(
      *this, [this](const std::string& text) { AllowSending(!BaseFramework::Trim(text).empty()); });
  feedbackButton->onClick.Subscribe(*this, [this] { Send(); });
}

void FeedbackDialog::WhenActivated() {
  Dialog::WhenActivated();
  // `rateStar` is an index from 0 and `star_` a number from 1: index 2 is sent as 3 stars.
  star_ = GameManager::gameStatus->rateStar + 1;
  AllowSending(false);
}

void FeedbackDialog::WhenStarted() {
  // This also ends the row's animation, so the stars stay as they were given.
  rateStars->SetIndex(GameManager::gameStatus->rateStar);
  EzAnalytics::LogEvent("dlg_feedback", "show_dlg_feedback");
}

void FeedbackDialog::AllowSending(bool allowed) {
  feedbackButton->setInteractable(allowed);
  feedbackImage->setSprite(allowed ? feedbackEnableSprite : feedbackDisableSprite);
}

void FeedbackDialog::Send() {
  GameManager::gameSound->PlayButton();
  GameManager::playerData->setIsFeedback(true);
  EzAnalytics::LogEvent("dlg_feedback", "click_button_feedback");
  // The text has to be read before the field is emptied below.
  EzRate::Feedback(inputField->text(), star_, PlayedLevelName());
  inputField->setText("");
  Close();
}

void FeedbackDialog::OnCloseButtonClick() {
  CountRefusal();
  EzAnalytics::LogEvent("dlg_feedback", "close_dlg_feedback");
}

}  // namespace Lexivo
