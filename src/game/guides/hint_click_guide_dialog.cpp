#include "game/guides/hint_click_guide_dialog.h"

#include "framework/geometry/ui_geometry.h"
#include "game/play/game_controller.h"
#include "game/wheel/letter_content.h"

namespace Lexivo {
namespace {

constexpr int kLiftedOrder = 12;

std::array<Ref<Button>, 2> CornerButtons() {
  const LetterContent& wheel = *GameController::GetInstance()->letterContent;
  return {wheel.bottomLeftObj, wheel.bottomRightObj};
}

}  // namespace

void HintClickGuideDialog::WhenStarted() {
  for (const auto& button : CornerButtons()) {
    SceneObjectExtension::ChangeCanvasSorting(button->node(), "Dialog", kLiftedOrder);
    button->onClick.Subscribe(*this, [this] { Close(); });
  }
  OnCancel(SetHintOrderNormal);
}

void HintClickGuideDialog::SetHintOrderNormal() {
  for (const auto& button : CornerButtons()) SceneObjectExtension::ChangeCanvasSorting(button->node(), "Default", 1);
}

}  // namespace Lexivo
