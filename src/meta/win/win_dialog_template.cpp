/*
 * Assembles the level-complete dialog's node tree and hands its parts to the WinDialog component
 * through public fields. The component is added before the panels because their builders write
 * into it. Panels and buttons that share a place on the card mostly start inactive, and the
 * dialog's logic later picks which of them to show. Some of that logic finds nodes by way of their
 * parents, so the nesting here matters as much as the fields do.
 */
#include <algorithm>

#include "game/widgets/looping_effects.h"
#include "kit/kit.h"
#include "meta/coins/coin_counter.h"
#include "meta/coins/prize_display.h"
#include "meta/win/win_dialog.h"

namespace Lexivo {
namespace {

constexpr float kCardWidth = 900;
constexpr float kCardHeight = 1080;
constexpr float kRibbonWidth = 1040;
constexpr float kRowWidth = 770;
constexpr float kButtonY = -190;
constexpr float kNoThanksY = -380;
constexpr Vec2 kGiftPlace{0, -165};

// The row of a long chapter shrinks to stay on the card.
class ShrinkToCard : public Component {
 public:
  // The divisor is at least the row's maximum width, so the scale never goes above 1. Eight cells
  // of 84 with gaps of 12 take 756 and keep their size; twelve take 1140 and shrink to about 0.68.
  void WhenResized() override { node().Scaled(kRowWidth / std::max(node().size().x, kRowWidth)); }
};

void BuildLevelItem(Node& root) {
  auto& cell = root.Size(84).Add<WinDialogLevelItem>();
  kit::Picture(root, "step_todo");
  cell.passImage = kit::Picture(root, "step_done");
  cell.passImage->setFillAmount(0);
  cell.lockTextOutLine = kit::kSoftInk;
  cell.passTextOutLine = kit::kDeepGreen;
  // Begins with the locked outline; setIndex changes it when the cell is passed.
  cell.text = kit::Number(root, "", {.size = 44, .outline = cell.lockTextOutLine}).Stretch(6);
  // The flight starts from here and OnRecycle puts the gift back here, so the icon below is placed
  // by the same value.
  cell.originGiftPositon = {0, 6, 0};
  cell.giftObject = kit::Icon(root, "gift", 108).At(0, cell.originGiftPositon.y).Inactive();
}

void AddHeadline(WinDialog& dialog, Node& card) {
  Node& headline = card.Child("Headline").Anchor(kTop).At(0, -10);
  dialog.levelSprite = Sprite::Find("headline_level");
  dialog.sectionSprite = Sprite::Find("headline_chapter");
  // The picture must be a direct child of the headline node: the dialog hides the whole headline,
  // ribbon included, through the picture's parent while the wheel is up.
  dialog.titleImage = kit::Picture(headline, "headline_level").At(0, 190);
  kit::Twinkles(headline, 900, 300).At(0, 230);
  dialog.titleText = kit::LabelOf(kit::Ribbon(headline, "Level Complete", kRibbonWidth));
}

void AddProgress(WinDialog& dialog, Node& card) {
  Node& block = card.Child("Progress");
  kit::Branches(block, 420, 0.62f).At(0, 280);
  dialog.sectionTitle = kit::Heading(block, "").Size(400, 100).At(0, 290);
  // The cells must stay exactly two levels below the block. The dialog reaches the block from them
  // through two parents, and another level in between would make it switch the wrong node.
  Node& row = block.Child("Row").At(0, 120);
  // The width starts at zero because the fitter below derives it from the cells that are added
  // later.
  Node& cells = row.Child("Cells").Size(0, 84);
  cells.Add<RowLayout>(LineStyle{.spacing = 12, .alignment = kCenter});
  cells.Add<SizeFitter>(Fit::Width);
  cells.Add<ShrinkToCard>();
  cells.Add<Image>("step_link");
  dialog.sectionLevelPanel = cells;
  dialog.winDialogLevelItemPrefab = {"WinDialogLevelItem", BuildLevelItem};

  Node& replay = card.Child("Replay").Inactive();
  dialog.replayPanel = replay;
  kit::Branches(replay, 250).At(0, 250);
  kit::Icon(replay, "book", 200).At(0, 280);
  kit::Heading(replay, "Well done!").At(0, 100);
}

void AddChoices(WinDialog& dialog, Node& card) {
  Node& panel = card.Child("Choices");
  dialog.choicePanel = panel;

  // The spin button sits directly in this node, since ShowWheelOffer switches the offer through
  // the button's parent. The refusal hangs on the panel instead, because it appears separately and
  // sometimes later.
  Node& offer = panel.Child("WheelOffer").At(0, kButtonY).Inactive();
  offer.Add<ItemBreatheBeat>().to = 1.04f;
  Piece<Button> spin = kit::MainButton(offer, "Spin the Wheel", {.width = 720, .height = 160, .icon = "prize_wheel"});
  dialog.levelpassVideoButton_A = spin;
  dialog.videoImageObject = kit::Icon(*spin->face, "video", 92).Anchor(kTopRight).At(-40, 4);
  dialog.levelpassNoThanksButton_A = kit::TextButton(panel, "No, thanks").At(0, kNoThanksY).Inactive();
  // Shares the spin button's place, as the two are alternatives.
  dialog.tapButton_A = kit::MainButton(panel, "Next Level", {.width = 620, .height = 160}).At(0, kButtonY).Inactive();

  Node& slot = panel.Child("GiftSlot").At(kGiftPlace.x, kGiftPlace.y).Inactive();
  // One slot serves twice: it is the resting place shown for the gift and the target to which the
  // last cell sends it.
  dialog.giftEmptyObject = slot;
  dialog.giftRectTransform = slot;
  kit::Picture(slot, "prize_halo").Size(430);
  kit::Rays(slot, 420);
  // The tap area is larger than the halo. It reaches 280 below its centre, which leaves room for
  // the caption at -225.
  Piece<Button> open = kit::BlankButton(panel, 700, 560).Named("OpenGiftButton").At(0, kGiftPlace.y - 50).Inactive();
  dialog.tapButton = open;
  kit::Body(*open->face, "Tap to open your gift", {.size = 52}).Size(700, 80).At(0, -225);
}

void AddWheel(WinDialog& dialog, Node& card) {
  Node& panel = card.Child("WheelPanel").Stretch().Inactive();
  dialog.turntablePanel = panel;
  kit::Ribbon(panel, "Lucky Wheel", kRibbonWidth).Anchor(kTop).At(0, -10);
  dialog.turntable = AddWinTurnTable(panel.Child("Wheel").At(0, -50).Scaled(1.06f));
}

void AddResult(WinDialog& dialog, Node& card) {
  Node& panel = card.Child("ResultPanel").Inactive();
  dialog.resultPanel = panel;
  dialog.rectTransRubby = panel.Child("Prize").At(0, 190);
  dialog.resultCoinTest = AddPrizeDisplay(*dialog.rectTransRubby, "coins", "");
  // All three start hidden. After the wheel only this one is switched on; after the gift
  // ShowDoubleOffer chooses.
  dialog.resultContinueButton_A = kit::MainButton(panel, "Collect").At(0, -320).Inactive();
  dialog.resultVideoButton_A = kit::MainButton(panel, "Double It", {.video = true}).At(0, -270).Inactive();
  dialog.resultNoThanksButton_A = kit::TextButton(panel, "No, thanks").At(0, -430).Inactive();
}

}  // namespace

void BuildWinDialog(Node& root) {
  Node& card = kit::DialogCard(root, {.width = kCardWidth, .height = kCardHeight, .rays = true}).At(0, -90);
  auto& dialog = root.Add<WinDialog>();
  dialog.cancelByBack = false;
  dialog.doAnimation = true;
  // Moved to the front of the child list so that it lies behind everything else on the card.
  kit::Picture(card, "gloom").Anchor(kTop).Size(1900, 760).At(0, 60).node().setSiblingIndex(0);
  // The choices first: the gift flies over its slot.
  AddChoices(dialog, card);
  AddProgress(dialog, card);
  AddResult(dialog, card);
  AddWheel(dialog, card);
  AddHeadline(dialog, card);
  AddCoinCounter(root, CounterUse::ShowsOnly);
}

}  // namespace Lexivo
