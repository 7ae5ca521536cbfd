#include "game/guides/hint_click_guide_dialog.h"

#include "framework/geometry/ui_geometry.h"
#include "game/play/game_controller.h"
#include "game/wheel/letter_content.h"

namespace Lexivo {
namespace {

std::array<Ref<Button>, 2> CornerButtons() {
  const LetterContent& wheel = *GameController::GetInstance()->letterContent;
  return {wheel.bottomLeftObj, wheel.bottomRightObj};
}

}  // namespace

// Above the dialog's dim and notes, as part of it, so that a dialog opened later covers the buttons and takes their
// taps, and shows them lifted again when it goes.
void HintClickGuideDialog::WhenStarted() {
  for (const auto& button : CornerButtons()) {
    SceneObjectExtension::SortAfter(button->node(), node());
    button->onClick.Subscribe(*this, [this] { Close(); });
  }
  OnCancel(SetHintOrderNormal);
}

void HintClickGuideDialog::SetHintOrderNormal() {
  for (const auto& button : CornerButtons()) SceneObjectExtension::ChangeCanvasSorting(button->node(), "Default", 1);
}

}  // namespace Lexivo
