/*
 * Lays out the debug card: eight slider rows from the top, five toggles two to a row below them,
 * and three clear buttons along the bottom. The helpers each build one control and return its
 * component, which BuildDebugDialog puts into the dialog's fields. Those fields must be filled
 * before the dialog starts, since it then connects them to the player's data. Only the close
 * button gets its handler here.
 */
#include "kit/kit.h"
#include "meta/debug/debug_dialog.h"

namespace Lexivo {
namespace {

constexpr float kRowHeight = 112;
constexpr kit::Lettering kCaption{.size = 36, .align = kLeft};

Node& Row(Node& card, const std::string& name, int row, float width = 820) {
  // Offsets run down from the card's top edge: row 0 lies at -185 and row 3 at -185 - 336 = -521.
  return card.Child(name).Size(width, kRowHeight).Anchor(kTop).At(0, -185 - kRowHeight * static_cast<float>(row));
}

Slider& AddTrack(Node& row) {
  // The Slider sits on this area and not on the track, so that a drag can begin anywhere in 330 by
  // 112 although the track is only 30 high.
  Node& area = kit::CatchTouches(row.Child("Slider").Size(330, kRowHeight).At(130, 0));
  Node& track = kit::Picture(area, "progress_track_paper").Size(280, 30);
  auto& slider = area.Add<Slider>();
  slider.handle = kit::Icon(track, "tile_gold", 76).Named("Handle");
  return slider;
}

Piece<Button> AddStep(Node& row, std::string_view icon, float x) {
  // Takes touches over the whole row height, though the round picture on it is 96 across. The name
  // joins row and icon, as in "Coins plus".
  auto button = kit::BlankButton(row, kit::kSmallestTouch, kRowHeight).Named(row.name() + " " + std::string(icon));
  kit::Icon(*button->face, "button_round", 96);
  kit::Icon(*button->face, icon, 52, kit::kCream).At(0, 2);
  return button.At(x, 0);
}

// Kind is the component put on the row; the coin row passes SliderPlusCoin. All four references
// have to be set here, because WhenCreated uses the slider and both buttons, and Init uses the
// label.
template <class Kind = SliderPlus>
Kind& AddSlider(Node& card, int index, const std::string& caption) {
  Node& row = Row(card, caption, index);
  auto& slider = row.Add<Kind>();
  kit::Body(row, caption, {.size = 34, .color = kit::kSoftInk, .align = kLeft}).Size(250, 44).At(-280, 26);
  slider.text = kit::Number(row, "", {.size = 46, .color = kit::kInk, .align = kLeft}).Size(250, 56).At(-280, -20);
  slider.slider = AddTrack(row);
  slider.buttonMinus = AddStep(row, "minus", -95);
  slider.buttonAdd = AddStep(row, "plus", 355);
  return slider;
}

// Two to a row, below the sliders.
Piece<Toggle> AddToggle(Node& card, int index, const std::string& caption) {
  // Rows 0 to 7 belong to the sliders. Index 3 gives row 8 + 3 / 2 = 9 and, being odd, the right
  // half.
  Node& cell = Row(card, caption + " Row", 8 + index / 2, 400);
  // At sets both coordinates, so the y that Row chose is read back, lowered by 10.
  cell.At(index % 2 ? 210 : -205, cell.anchoredPosition().y - 10);
  kit::Body(cell, caption, kCaption).Stretch(0, 8, 190, 8);
  return kit::Switch(cell).Named(caption + " Switch").Anchor(kRight).At(-100, 0).Scaled(0.85f);
}

Piece<Button> AddClear(Node& card, float x, const std::string& caption) {
  // At 266 wide and 280 apart, neighbouring buttons leave a gap of 14.
  return kit::PillButton(card, kit::Tone::Red, caption, {.width = 266, .height = 110, .icon = "trash"})
      .Anchor(kBottom)
      .At(x, 125);
}

}  // namespace

void BuildDebugDialog(Node& root) {
  auto& panel = root.Add<DebugDialog>();
  Node& card = kit::DialogCard(root, {.title = "Debug", .width = 920, .height = 1590});
  panel.sliderCoin = AddSlider<SliderPlusCoin>(card, 0, "Coins");
  panel.sliderInterstitial = AddSlider(card, 1, "Interstitials");
  panel.sliderReward = AddSlider(card, 2, "Videos today");
  panel.sliderSection = AddSlider(card, 3, "Chapter");
  panel.sliderLevel = AddSlider(card, 4, "Level");
  panel.sliderQuiz = AddSlider(card, 5, "Quiz");
  panel.sliderSnake = AddSlider(card, 6, "Snake");
  panel.sliderChallenge = AddSlider(card, 7, "Challenge");

  panel.toggleBuyAnyItem = AddToggle(card, 0, "Has bought");
  panel.toggleRemoveADS = AddToggle(card, 1, "No ads");
  panel.toggleShowDaily = AddToggle(card, 2, "Daily intro in a level");
  panel.toggleShowHomeDaily = AddToggle(card, 3, "Daily intro at home");
  panel.toggleShowFirstRecharge = AddToggle(card, 4, "One-time offer");

  panel.buttonClearBoxProgerss = AddClear(card, -280, "Grid");
  panel.buttonClearChallengeHints = AddClear(card, 0, "Hints");
  panel.buttonClearDailyTime = AddClear(card, 280, "Daily");
  kit::CloseButton(card)->onClick.Subscribe(panel, [&panel] { panel.Close(); });
}

}  // namespace Lexivo
