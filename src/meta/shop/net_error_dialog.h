#pragma once

#include "engine/ui/button.h"
#include "game/dialog/dialog.h"

namespace Lexivo {

// Says that the store cannot be reached, and offers to try again.
class NetErrorDialog : public Dialog {
 public:
  // Either may be empty. They may outlive their opener, so they capture values and Refs.
  void SetAction(Action onRetryClick, Action onCloseClick);
  // Whether it dims what is behind it.
  void ActiveBlackBG(bool isActive);

  Ref<Button> retryButton;
  Ref<Button> closeButton;

 private:
  void WhenCreated() override;
  void WhenDeactivated() override;
  void Answer(Action action);

  Action onRetryClick_;
  Action onCloseClick_;
};

void BuildNetErrorDialog(Node& root);

}  // namespace Lexivo
