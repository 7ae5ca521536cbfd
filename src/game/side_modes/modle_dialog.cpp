/*
 * Runs the menu that leads into the side modes. ModleOrder supplies the order, the unlock state
 * and the scene of each mode; the dialog sorts its buttons by it on creation, subscribes them on
 * start and refreshes the lock masks at each activation.
 */
#include "game/side_modes/modle_dialog.h"

#include "game/managers.h"

namespace Lexivo {
namespace {

void Enter(const ModleOrder::OrderHelp& mode) {
  GameMessage& toasts = *GameManager::gameMessage;
  // The lock is tested first, so a locked mode never gets the "coming soon" toast.
  if (!mode.IsReached()) return toasts.ShowMessage(fmt::format("Pass level {}-1 to unlock", mode.section));
  if (mode.IsAllLevelPass()) return toasts.ShowMessage("More levels are coming soon!");
  GameManager::gameScene->LoadScene(mode.scene);
}

}  // namespace

void ModleDialog::WhenCreated() {
  Dialog::WhenCreated();
  SortModle();
}

void ModleDialog::WhenActivated() {
  Dialog::WhenActivated();
  for (const auto& mode : order_.orderHelps) MaskOf(mode.type).setActive(!mode.IsReached());
}

void ModleDialog::WhenStarted() {
  closeButton->onClick.Subscribe(*this, [this] { Close(); });
  for (const auto& mode : order_.orderHelps) ButtonOf(mode.type).onClick.Subscribe(*this, [mode] { Enter(mode); });
}

void ModleDialog::SortModle() {
  // Ascending order matters: each move leaves the buttons already placed before it where they are.
  for (int index = 0; index < order_.count(); ++index) SortModle(order_.GetTypeByIndex(index), index);
}

void ModleDialog::SortModle(ModleType type, int index) { ButtonOf(type).node().setSiblingIndex(index); }

Button& ModleDialog::ButtonOf(ModleType type) const {
  // Whatever is neither Quiz nor Snake, None included, falls through to the challenge button.
  return type == ModleType::Quiz ? *quizButton : type == ModleType::Snake ? *snakeButton : *challengeButton;
}

Node& ModleDialog::MaskOf(ModleType type) const {
  return type == ModleType::Quiz ? *quizMask : type == ModleType::Snake ? *snakeMask : *challengeMask;
}

}  // namespace Lexivo
