#pragma once

#include "game/dialog/dialog.h"
#include "game/widgets/progress_bar.h"
#include "meta/verses/wisdom_item.h"

namespace Lexivo {

// The quotes screen: the verse in progress, then those collected, the newest first. It comes and goes behind the
// curtain.
class WisdomDialog : public Dialog {
 public:
  void Cancel() override;

  Ref<ProgressBar> progressBar;
  Ref<Node> contentParent;
  Template<WisdomItem> wisdomItem;
  Ref<Label> progressText;

 private:
  void WhenCreated() override;
  void WhenActivated() override;
  void WhenStarted() override;

  bool awaitingCurtain_ = false;
};

// Points to the book once the first verse is in it.
class VerseClickGuideDialog : public Dialog {};

void BuildWisdomDialog(Node& root);
void BuildVerseClickGuideDialog(Node& root);

}  // namespace Lexivo
