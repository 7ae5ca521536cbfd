#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/dialog/dialog.h"
#include "meta/rating/rate_stars.h"

namespace Lexivo {

// Asks for a rating: a good one goes to the store, a poor one to the feedback form.
class RateDialog : public Dialog {
 public:
  void OnFeedback();
  void OnRateUsClick();
  // Counts a refusal; the closing is the template's to wire.
  void OnCloseButtonClick();

  Ref<Label> contentText;
  std::string androidText;

 private:
  void WhenStarted() override;
};

// Posts what the player writes, with the stars given in the rate dialog.
class FeedbackDialog : public Dialog {
 public:
  // Counts a refusal; the closing is the template's to wire.
  void OnCloseButtonClick();

  Ref<RateStars> rateStars;
  Ref<InputField> inputField;
  Ref<Button> feedbackButton;
  std::string feedbackEnableSprite;
  std::string feedbackDisableSprite;
  Ref<Image> feedbackImage;

 private:
  void WhenCreated() override;
  void WhenActivated() override;
  void WhenStarted() override;
  void AllowSending(bool allowed);
  void Send();

  int star_ = 1;
};

void BuildRateDialog(Node& root);
void BuildFeedbackDialog(Node& root);

}  // namespace Lexivo
