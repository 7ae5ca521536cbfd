#include "engine/ui/canvas.h"
#include "game/grid/word_board.h"
#include "game/hints/combo.h"
#include "game/toast/toast_place.h"
#include "game/wheel/letter_wheel.h"
#include "kit/kit.h"

namespace Lexivo {
namespace {

constexpr float kTopBarHeight = 200;
constexpr float kWordsInset = 30;
// Toasts stand at the foot of the board, clear of the strip even when a banner lifts it. The words keep above them:
// a toast's plate reaches 70 below its place and 60 above it, and a gap follows.
constexpr float kToastPlaceHeight = 86;
constexpr float kWordsAboveToasts = kToastPlaceHeight + 70;
// The combo's praise takes its turn in the same band, standing where a toast's plate begins. Swollen, it must still end
// below the words.
constexpr float kPraiseFoot = kToastPlaceHeight - 70;
constexpr float kPraiseScale = (kWordsAboveToasts - 6 - kPraiseFoot) / (kPraiseSwell * kPraiseHeight);

void BuildHintEffect(Node& root) {
  root.Add<HintEffect>();
  root.Add<Canvas>("Dialog", 7);
  kit::Glow(root, 260);
  kit::Icon(root, "sparkle", 120);
}

void BuildLetterBox(Node& root) {
  auto& box = root.Size(LetterBox::kSide).Add<LetterBox>();
  box.hintEffectPrefab = {"HintEffect", BuildHintEffect};
  Node& content = root.Child("Content").Stretch();
  box.contentTransform = content;
  kit::Picture(content, "cell_empty");
  box.spotlight = kit::Picture(content, "cell_gold").Named("Spotlight").Size(98).Inactive();
  box.crossTransform = kit::Picture(content, "cross").Named("Cross").Inactive();
  // The face comes to rest a tenth larger, at which it covers the empty cell.
  box.blockTransform = kit::Picture(content, "cell_filled").Named("Block").Size(96).Inactive();
  box.letter = AddLetter(*box.blockTransform, 62).At(0, 3);
}

void BuildWord(Node& root) {
  auto& word = root.Anchor(kTopLeft).Pivot(kTopLeft).Size(LetterBox::kSide).Add<Word>();
  word.letterBoxPrefab = {"LetterBox", BuildLetterBox};
  word.horizontalLayout = root.Add<RowLayout>(LineStyle{.alignment = kLeft});
  root.Add<SizeFitter>(Fit::Width);
}

}  // namespace

Template<Word> WordTemplate() { return {"Word", BuildWord}; }

Node& AddBoardArea(Node& parent) {
  Node& panel = kit::Picture(parent, "panel_glass").Named("Board").Stretch(24, kTopBarHeight, 24, kWheelTopHeight);
  panel.Child("ToastPlace").Anchor(kBottom).At(0, kToastPlaceHeight).Add<ToastPlace>();
  return panel.Child("Words").Stretch(26, kWordsInset, 26, kWordsAboveToasts);
}

Node& AddPraisePlace(Node& screen) {
  return screen.Child("Combos").Anchor(kBottom).At(0, kWheelTopHeight + kPraiseFoot).Scaled(kPraiseScale);
}

}  // namespace Lexivo
