/*
 * Builds the side-mode menu: a card, a column of three mode buttons, a lock cover on each and a
 * close button. AddMode and AddLockCover make the parts, and BuildModleDialog hands them to the
 * ModleDialog component, which later sorts the buttons, shows or hides the covers and reacts to
 * taps.
 */
#include "game/manager/game_config.h"
#include "game/manager/game_manager.h"
#include "game/side_modes/modle_dialog.h"
#include "kit/kit.h"

namespace Lexivo {
namespace {

// Shared by a mode's picture and its lock, so that the lock lies over the picture it covers.
constexpr float kPictureX = -260;
constexpr float kTextX = 116;

Piece<Button> AddMode(Node& list, const std::string& name, std::string summary, std::string_view picture) {
  const auto button = kit::BlankButton(list, 800, 280).Named(name + " Button");
  Node& face = *button->face;
  kit::Picture(face, "plate_blue").Stretch();
  kit::Icon(face, picture, 196).At(kPictureX, 7);
  kit::Title(face, name, {.size = 62, .align = kLeft}).Size(490, 84).At(kTextX, 62);
  kit::Body(face, std::move(summary), {.size = 40, .color = kit::kCream, .outline = kit::kNoOutline, .align = kLeft})
      .Size(490, 110)
      .At(kTextX, -34);
  return button;
}

Node& AddLockCover(const Button& button, int chapter) {
  // Added after the picture and texts so that it is drawn over them. It starts out visible;
  // ModleDialog::WhenActivated hides it for modes already reached.
  Node& cover = button.face->Child("Mask").Stretch();
  kit::Picture(cover, "plate_blue", Color::Hex(0x30343C, 0.6f)).Stretch();
  kit::Icon(cover, "lock", 110).At(kPictureX, 30);
  Node& tag = kit::Picture(cover, "pill", kit::kNight).Size(212, 56).At(kPictureX, -62);
  kit::Number(tag, fmt::format("Chapter {}", chapter), {.size = 36, .color = kit::kBrightGold}).Stretch(12, 0, 12, 0);
  return cover;
}

}  // namespace

void BuildModleDialog(Node& root) {
  auto& dialog = root.Add<ModleDialog>();
  dialog.doAnimation = true;
  dialog.cancelByClickBlank = true;

  Node& card = kit::DialogCard(root, {.title = "More Games", .width = 900, .height = 1060});
  // The insets leave 1060 - 120 - 50 = 890 in height, and three buttons of 280 with two gaps of 12
  // need 864. A fourth mode would need a taller card.
  Node& list = card.Child("Modes").Stretch(40, 120, 40, 50);
  list.Add<ColumnLayout>(LineStyle{.spacing = 12, .padding = {}});
  // This order is not the final one, as ModleDialog::SortModle rearranges the buttons by opening
  // chapter.
  dialog.quizButton = AddMode(list, "Bible Quiz", "Answer the questions before time runs out.", "mode_quiz");
  dialog.challengeButton =
      AddMode(list, "Four Pictures", "Find the one word that they have in common.", "mode_challenge");
  dialog.snakeButton = AddMode(list, "Verse Snake", "Steer through the garden and gather a verse.", "mode_snake");

  // ModleOrder reads the same values, which keeps the chapter on each cover in line with the real
  // unlock rule.
  const GameConfig& config = *GameManager::gameConfig;
  dialog.quizMask = AddLockCover(*dialog.quizButton, config.quizStartSection);
  dialog.challengeMask = AddLockCover(*dialog.challengeButton, config.challengeStartSection);
  dialog.snakeMask = AddLockCover(*dialog.snakeButton, config.snakeStartSection);
  dialog.closeButton = kit::CloseButton(card);
}

}  // namespace Lexivo
