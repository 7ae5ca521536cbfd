/*
 * Connects the dialog's ways out to the round: both buttons close it before they act, and a back
 * or blank tap resumes.
 */
#include "modes/common/round_paused_dialog.h"

namespace Lexivo {

void RoundPausedDialog::WhenCreated() {
  Dialog::WhenCreated();
  onBackBlankClick = [this] { Resume(); };
  resumeButton->onClick.Subscribe(*this, [this] {
    Close();
    Resume();
  });
  giveupButton->onClick.Subscribe(*this, [this] {
    Close();
    GiveUp();
  });
}

}  // namespace Lexivo
