/*
 * Builds the daily puzzle's scene as two full-size halves under one canvas: the top with the board
 * and a header bar, the bottom with the letter wheel and the gift button. The controller is
 * created early so that the home button can call it, and it receives the halves, the board and the
 * wheel once they are furnished.
 */
#include "app/scenes/daily_scene_template.h"

#include "app/scenes/scene_parts.h"
#include "game/hints/combo.h"
#include "game/hints/hint_button.h"
#include "kit/kit.h"
#include "meta/coins/coin_counter.h"
#include "meta/coins/gift_button.h"
#include "modes/daily/daily_puzzle_controller.h"
#include "modes/daily/daily_puzzle_letter_content.h"
#include "modes/daily/daily_puzzle_word_content.h"

namespace Lexivo {
namespace {

// The board keeps the returned node as its emptyNote. The note is left active here.
Node& AddEmptyNote(Node& board) {
  Node& note = board.Child("EmptyNote");
  kit::Branches(note, 260).At(0, 70);
  kit::Icon(note, "daily_calendar", 190).At(0, 105);
  kit::Title(note, "The words you find\nwill gather here.", {.size = 60}).Size(860, 170).At(0, -110);
  return note;
}

}  // namespace

void BuildDailyScene(Node& scene) {
  AddSceneBasics(scene);
  Node& screen = kit::Screen(scene.Child("Canvas"));
  kit::Backdrop(screen, kit::Scenery::MorningFields, 0.2f);
  auto& daily = scene.Child("DailyPuzzleController").Add<DailyPuzzleController>();

  Node& top = screen.Child("Top").Stretch();
  auto& board = AddBoardArea(top).Add<DailyPuzzleWordContent>();
  board.wordPrefab = WordTemplate();
  board.emptyNote = AddEmptyNote(board.node());
  // Everything in the header hangs under this one node, so the controller can handle it as a whole
  // through topBar.
  Node& bar = top.Child("Bar").Stretch();
  daily.topBar = bar;
  AddCoinCounter(bar);
  daily.levelText = kit::Title(bar, "Daily Puzzle", {.size = 60}).Anchor(kTop).Size(420, 76).At(90, -76);
  board.countText =
      kit::Number(bar, "", {.size = 40, .color = kit::kBrightGold}).Anchor(kTop).Size(420, 50).At(90, -142);
  const auto home = kit::RoundButton(bar, "home").Named("HomeButton");
  home.node().Anchor(kTopRight).At(-kit::kCornerInset, -kit::kCornerInset);
  home->onClick.Subscribe(daily, [&daily] { daily.OnHomeClick(); });

  Node& bottom = screen.Child("Bottom").Stretch();
  auto& wheel = bottom.Child("Wheel").Add<DailyPuzzleLetterContent>();
  // FurnishWheel returns the hint button. The board keeps it and answers its clicks, although the
  // button belongs to the wheel.
  board.hintButton = FurnishWheel(wheel);
  board.hintButton->onClick.Subscribe(board, [&board] { board.HintClick(); });
  daily.giftButton = AddGiftButton(bottom.Child("GiftSlot").Anchor(kBottomRight).At(-kit::kCornerInset, 880));

  daily.topTransform = top;
  daily.bottomTransform = bottom;
  daily.wordContent = board;
  daily.letterContent = wheel;
  // A child of the screen and not of either half, so it stays in place when a half is moved.
  daily.dynamicParent = AddPraisePlace(screen);
  daily.comboPrefab = ComboTemplate();
}

}  // namespace Lexivo
