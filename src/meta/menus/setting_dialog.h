#pragma once

#include "game/dialog/dialog.h"

namespace Lexivo {

// The menu of a main level.
class SettingDialog : public Dialog {
 public:
  void OnCloseClick();
  void OnLevelClick();
  void OnHomeClick();
  void OnContinueClick() { Close(); }
  void OnQuitClick();
  void OnHowToPlayClick();

 private:
  void WhenActivated() override;
  void WhenStarted() override;
  void CloseAtOnce();
};

// The menu of the home screen.
class HomeSettingDialog : public Dialog {
 private:
  void WhenActivated() override;
  void WhenStarted() override;
};

void BuildSettingDialog(Node& root);
void BuildHomeSettingDialog(Node& root);

}  // namespace Lexivo
