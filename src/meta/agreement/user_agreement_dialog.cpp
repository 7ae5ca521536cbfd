/*
 * Turns the first press of the accept button into an agreement that a waiting routine can see, and
 * opens the address behind a tapped link.
 */
#include "meta/agreement/user_agreement_dialog.h"

#include <algorithm>

#include "engine/app/application.h"

namespace Lexivo {

void UserAgreementDialog::WhenCreated() {
  buttonAccept->onClick.Subscribe(*this, [this] {
    // The exchange returns the former value, so later presses raise nothing, and the flag is
    // already set when listeners run.
    if (!std::exchange(isAgreed_, true)) onAgree();
  });
}

void UserAgreementDialog::OnPointerClick(const PointerEvent& event) {
  const auto link = agreement->LinkAt(event.position);
  if (!link) return;
  const auto found = std::ranges::find(urlInfos, *link, &UrlInfo::id);
  if (found != urlInfos.end()) Application::OpenUrl(found->url);
}

Routine UserAgreementDialog::WaitForAgree() {
  while (!isAgreed_) co_await NextFrame();
}

}  // namespace Lexivo
