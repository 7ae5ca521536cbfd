/*
 * Runs the action that belongs to the tapped button, if one was set, and then closes.
 */
#include "meta/shop/net_error_dialog.h"

#include "engine/ui/graphic.h"
#include "kit/theme.h"

namespace Lexivo {

void NetErrorDialog::WhenCreated() {
  Dialog::WhenCreated();
  retryButton->onClick.Subscribe(*this, [this] { Answer(onRetryClick_); });
  closeButton->onClick.Subscribe(*this, [this] { Answer(onCloseClick_); });
}

void NetErrorDialog::WhenDeactivated() {
  ActiveBlackBG(false);
  // Openers may set no actions, as the shop does, so those of the last opener must not stay
  // behind.
  SetAction({}, {});
}

void NetErrorDialog::SetAction(Action onRetryClick, Action onCloseClick) {
  onRetryClick_ = std::move(onRetryClick);
  onCloseClick_ = std::move(onCloseClick);
}

void NetErrorDialog::ActiveBlackBG(bool isActive) { bgImage->setColor(isActive ? kit::kDim : kit::kDim.WithAlpha(0)); }

// Taken by value, so the action stays whole even if `SetAction` replaces the members while it
// runs.
void NetErrorDialog::Answer(Action action) {
  if (action) action();
  Close();
}

}  // namespace Lexivo
