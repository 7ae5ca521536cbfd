#pragma once

#include "engine/ui/label.h"
#include "game/dialog/dialog.h"

namespace Lexivo {

class ProgressBar;

// Lists the level's extra words and pays for every full target of them.
class ExtraDialog : public Dialog {
 public:
  Dialog& Open() override;
  void OnClaimBtnClick();
  void CloseDialog() { Close(); }

  void OnDialogShow();
  void RefreshData();
  void UpdateUI();
  void Claim();

  void SetProgressText(std::string_view text) { progressText->setText(text); }
  void SetClaimBtnText(std::string_view text) { collectText->setText(text); }
  void SetHintNeedFindText(std::string_view text) { hintNeedFindText->setText(text); }

  void EachFrame() override;

  Ref<ProgressBar> progressBar;
  Ref<Label> extraWordsText;
  Ref<Node> noWordsNote;
  Ref<Label> hintNeedFindText;
  Ref<Label> progressText;
  Ref<Label> collectText;
  Ref<Node> rubbyFlyStart;

 private:
  int reward_ = 0;      // The coins payable now,
  int claimExtra_ = 0;  // the words that they use up,
  int left5Count_ = 0;  // and the early rewards left after them.
  int extraProgress_ = 0;
  int extraTragetCount_ = 0;
  bool isDialogShowed_ = false;
};

void BuildExtraDialog(Node& root);

}  // namespace Lexivo
