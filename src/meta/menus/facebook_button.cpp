/*
 * Opens openUrl on a click, reading it only then, so it can be set after the component is added.
 */
#include "meta/menus/facebook_button.h"

#include "engine/app/application.h"
#include "engine/ui/button.h"

namespace Lexivo {

void FacebookButton::WhenCreated() {
  node().Get<Button>()->onClick.Subscribe(*this, [this] { Application::OpenUrl(openUrl); });
}

}  // namespace Lexivo
