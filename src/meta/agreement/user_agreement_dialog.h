#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/dialog/dialog.h"

namespace Lexivo {

// What the player accepts before the first loading. Links in its text open the documents.
class UserAgreementDialog : public Dialog {
 public:
  struct UrlInfo {
    std::string id;  // Of a link in the text.
    std::string url;
  };

  void OnPointerClick(const PointerEvent& event) override;
  Routine WaitForAgree();

  Ref<Label> agreement;
  std::vector<UrlInfo> urlInfos;
  Ref<Button> buttonAccept;
  // Raised once.
  Event<> onAgree;

 private:
  void WhenCreated() override;

  bool isAgreed_ = false;
};

void BuildUserAgreementDialog(Node& root);

}  // namespace Lexivo
