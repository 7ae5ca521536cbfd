/*
 * Builds the node trees of the rate, feedback and evaluate dialogs and wires their buttons to the
 * dialog components. The rate and feedback dialogs share the row of stars and the cross that
 * counts a refusal, while the evaluate dialog has two answer buttons and a plain cross. The
 * builders fill the public fields that the dialogs use later, so a field left out here would be
 * missing when its dialog runs.
 */
#include "kit/kit.h"
#include "meta/rating/evaluate_dialog.h"
#include "meta/rating/rate_dialog.h"

namespace Lexivo {
namespace {

// Four or five stars close the dialog.
Piece<RateStars> AddStars(Node& card, Dialog& dialog, std::string dialogName) {
  constexpr int kStars = 5;
  // The index of the middle star: 5 / 2 is 2, so the stars stand at -292, -146, 0, 146 and 292.
  constexpr int kMiddle = kStars / 2;
  auto& row = card.Child("Stars").Add<RateStars>();
  row.dialogName = std::move(dialogName);
  row.closeEvent.Subscribe(dialog, [&dialog] { dialog.Close(); });
  for (int i = 0; i < kStars; ++i) {
    auto star = kit::BlankButton(row.node(), 140, 140).Named(fmt::format("Star {}", i + 1));
    star.At(146.f * static_cast<float>(i - kMiddle), 0);
    star.node().Add<Image>("star_empty");
    // Starts transparent, so the star looks empty. `RateStar` finds this picture by the name
    // "Selected", so the two must agree.
    kit::Picture(star, "star", kit::kWhite.WithAlpha(0)).Named("Selected").Stretch();
    star.node().Add<RateStar>();
    // `i` is captured by value, so each star reports its own index, from 0 to 4, though its node
    // is named from 1 to 5.
    star->onClick.Subscribe(row, [&row, i] { row.OnStarClick(i); });
  }
  return row;
}

// The cross and the back key both count as a refusal.
void AddRefusal(Node& card, Dialog& dialog, const Action& refuse) {
  // Only the refusal is set for this path, while the cross below also closes the dialog itself,
  // after counting.
  dialog.onBackBlankClick = refuse;
  kit::CloseButton(card)->onClick.Subscribe(dialog, [&dialog, refuse] {
    refuse();
    dialog.Close();
  });
}

void AddAnswer(Node& card, EvaluateDialog& dialog, float x, const std::string& caption, std::string_view picture,
               void (EvaluateDialog::*answer)()) {
  auto button = kit::BlankButton(card, 310, 330).Named(caption + " Button").At(x, -100);
  kit::Picture(*button->face, "plate_ivory").Stretch();
  kit::Icon(*button->face, picture, 190).At(0, 48);
  kit::Number(*button->face, caption, {.color = kit::kInk}).Size(270, 64).At(0, -92);
  // The answer is recorded before the dialog closes. `answer` is a pointer to a member function,
  // which lets one builder serve both buttons.
  button->onClick.Subscribe(dialog, [&dialog, answer] {
    (dialog.*answer)();
    dialog.Close();
  });
}

}  // namespace

void BuildRateDialog(Node& root) {
  auto& dialog = root.Add<RateDialog>();
  dialog.doAnimation = true;
  dialog.androidText = "How many stars would you give us? Your rating helps others find the game.";

  Node& card = kit::DialogCard(root, {.title = "Enjoying Lexivo?", .height = 1020});
  kit::Branches(card, 250).At(0, 270);
  kit::Icon(card, "app_icon", 210).At(0, 285);
  // Left empty here: `WhenStarted` fills it from `androidText`.
  dialog.contentText = kit::Body(card, "").Size(740, 190).At(0, 55);
  // One to three stars lead to the feedback form through this event. Four or five use the closing
  // wired in `AddStars`, and then the store.
  AddStars(card, dialog, "rate").At(0, -145)->feedbackEvent.Subscribe(dialog, [&dialog] { dialog.OnFeedback(); });
  kit::MainButton(card, "Rate Us").At(0, -355)->onClick.Subscribe(dialog, [&dialog] { dialog.OnRateUsClick(); });
  AddRefusal(card, dialog, [&dialog] { dialog.OnCloseButtonClick(); });
}

void BuildFeedbackDialog(Node& root) {
  auto& dialog = root.Add<FeedbackDialog>();
  dialog.doAnimation = true;
  Node& card = kit::DialogCard(root, {.title = "Feedback", .height = 1080});
  dialog.rateStars = AddStars(card, dialog, "feedback").At(0, 350);
  kit::Body(card, "What could we do better?").Size(740, 70).At(0, 220);
  dialog.inputField = kit::TextBox(card, "Tap here to write to us").Size(740, 400).At(0, -45);
  // Silent, because `Send` plays the button sound itself.
  dialog.feedbackButton = kit::MainButton(card, "Send", {.icon = "mail", .sound = kit::Sound::Silent}).At(0, -385);
  // The picture whose sprite `AllowSending` swaps between green and grey, so that it matches
  // whether the button can be pressed.
  dialog.feedbackImage = dialog.feedbackButton->face->Find("Pill")->Get<Image>();
  dialog.feedbackEnableSprite = "button_green";
  dialog.feedbackDisableSprite = "button_grey";
  AddRefusal(card, dialog, [&dialog] { dialog.OnCloseButtonClick(); });
}

void BuildEvaluateDialog(Node& root) {
  auto& dialog = root.Add<EvaluateDialog>();
  dialog.doAnimation = true;
  dialog.cancelByClickBlank = true;
  Node& card = kit::DialogCard(root, {.title = "Your Opinion", .height = 700});
  kit::Verse(card, "Do you like this level?").Size(740, 90).At(0, 165);
  AddAnswer(card, dialog, -180, "Like", "thumb_up", &EvaluateDialog::OnLikeClick);
  AddAnswer(card, dialog, 180, "Dislike", "thumb_down", &EvaluateDialog::OnDislikeClick);
  // Closing by the cross gives no answer, so the level is not marked as evaluated from here.
  kit::CloseButton(card)->onClick.Subscribe(dialog, [&dialog] { dialog.Close(); });
}

}  // namespace Lexivo
