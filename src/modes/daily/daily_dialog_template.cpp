/*
 * Builds the node tree of the daily dialog in code and gives its component references to the parts
 * that change. BuildDailyDialog adds the component first, because the helpers below either fill
 * its fields or subscribe its handlers to buttons. The card carries a calendar of seven cells and,
 * in one shared place under it, four message panels that start inactive.
 */
#include "kit/kit.h"
#include "modes/daily/daily_dialog.h"

namespace Lexivo {
namespace {

constexpr int kDays = 7;
constexpr int kDaysInFirstRow = 4;
constexpr Vec2 kCell{190, 240};
// From centre to centre, so two neighbours, each 190 wide, have a gap of 14 between them.
constexpr float kPitch = 204;

// The last day is twice as wide, and keeps its amount a surprise.
Piece<DailyRewardItem> AddDay(Node& card, int day) {
  const bool last = day == kDays - 1;
  // Days 0 to 3 fill the first row and 4 to 6 the second. The half column centres the wide last
  // cell over columns 2 and 3: day 6 gives 2.5, so x is 204, and its width of 394 reaches from 7
  // to 401, the outer edges of those two columns in the row above.
  const float column = static_cast<float>(day % kDaysInFirstRow) + (last ? 0.5f : 0);
  auto cell = kit::Picture(card, "plate_ivory").Named("Day" + std::to_string(day + 1));
  cell.Size(kCell.x + (last ? kPitch : 0), kCell.y).At((column - 1.5f) * kPitch, day < kDaysInFirstRow ? 346 : 92);

  auto& item = cell.node().Add<DailyRewardItem>();
  item.image = cell;
  item.defaultSprite = "plate_ivory";
  item.passSprite = "plate_gold";
  item.dayText = kit::Body(cell, "", {.size = 38}).Named("Day").Size(170, 50).At(0, 80);
  item.rewardImage = kit::Icon(cell.node().Child("Rubby"), "coin", last ? 104 : 90).Named("Count").At(0, 6);
  const auto amount = kit::Number(cell, "Surprise", {.size = 42, .color = kit::kInk}).Size(180, 54).At(0, -70);
  // The item gets no label for the last day, so whatever uses rewardText must allow for its being
  // unset there.
  if (!last) item.rewardText = amount;
  // The tick hangs under the mark, so activating this one node shows both.
  item.passMark = kit::Icon(cell, "step_done", 64).Anchor(kTopRight).At(-12, -10).Inactive();
  kit::Icon(*item.passMark, "check", 40);
  return item;
}

Node& AddPanel(Node& card, const std::string& name, const std::string& message) {
  Node& panel = card.Child(name).At(0, -330).Inactive();
  kit::Body(panel, message).Size(780, 140).At(0, 215);
  return panel;
}

// Both the handler and the address of the dialog are captured, as the parameters themselves are
// gone by the time of a click.
void Wire(DailyDialog& dialog, Button& button, void (DailyDialog::*handler)()) {
  button.onClick.Subscribe(dialog, [&dialog, handler] { (dialog.*handler)(); });
}

// The two inner panels put their buttons in the same two places, at 10 and -150, so they are meant
// to be shown one at a time. Refusing the video and pressing Continue end in the same handler.
void AddWinPanel(Node& card, DailyDialog& dialog) {
  Node& win = AddPanel(card, "WinPanel", "Well done!\nA new puzzle will be here tomorrow.");
  Node& offer = win.Child("VideoMenuPanel");
  const auto video =
      kit::MainButton(offer, "Watch", {.width = 680, .video = true, .price = 1000}).Named("VideoButton").At(0, 10);
  dialog.winRewardText = kit::PriceOf(video);
  Wire(dialog, video, &DailyDialog::OnVideoClick);
  Wire(dialog, kit::TextButton(offer, "No, thanks").At(0, -150), &DailyDialog::OnContinueClick);

  Node& onward = win.Child("ContinuePanel");
  Wire(dialog, kit::MainButton(onward, "Continue").At(0, 10), &DailyDialog::OnContinueClick);
  Wire(dialog, kit::TextButton(onward, "Home").At(0, -150), &DailyDialog::OnHomeClick);
  dialog.winPanel = win;
  dialog.videoMenuPanel = offer;
  dialog.continuePanel = onward;
}

// A message, one main way on, and the way home.
Node& AddChoice(Node& card, DailyDialog& dialog, const std::string& name, const std::string& message,
                const std::string& action, void (DailyDialog::*handler)()) {
  Node& panel = AddPanel(card, name, message);
  Wire(dialog, kit::MainButton(panel, action).At(0, 10), handler);
  // Back needs two calls in this order, which is why it does not go through Wire, which takes a
  // single handler.
  kit::TextButton(panel, "Back").At(0, -150)->onClick.Subscribe(dialog, [&dialog] {
    dialog.onBackBlankClick();
    dialog.Cancel();
  });
  return panel;
}

}  // namespace

void BuildDailyDialog(Node& root) {
  auto& dialog = root.Add<DailyDialog>();
  dialog.doAnimation = true;
  Node& card = kit::DialogCard(root, {.title = "Daily Puzzle", .width = 940, .height = 1220});
  dialog.fitContent = card;
  // Six amounts stand against seven sprites, since the last day's is a surprise: an index of 6 is
  // valid in rewardSprites but past the end here.
  dialog.rewardCounts = {50, 60, 80, 100, 120, 150};
  dialog.rewardSprites = {"coin", "coin", "coin", "coins", "coins", "coins", "gift"};
  // Pushed in day order, so rewardItems[i] goes with rewardSprites[i], and its node is named one
  // higher: index 0 is "Day1".
  for (int day = 0; day < kDays; ++day) dialog.rewardItems.push_back(AddDay(card, day));

  AddWinPanel(card, dialog);
  dialog.waitPanel = AddChoice(card, dialog, "WaitPanel", "Today's puzzle is done. Come back tomorrow for the next.",
                               "Play Levels", &DailyDialog::OnContinueClick);
  dialog.startPanel =
      AddChoice(card, dialog, "StartPanel", "A new day, and a new puzzle!", "Start", &DailyDialog::OnStartClick);
  dialog.allPassPanel = AddChoice(card, dialog, "AllPassPanel", "You have solved every daily puzzle there is.",
                                  "Play Levels", &DailyDialog::OnContinueClick);
}

}  // namespace Lexivo
