#include "framework/library/ui/two_status_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace BaseFramework::UI {

void TwoStatusButton::WhenCreated() {
  const Ref<Button> button = node().Get<Button>();
  const Ref<Image> image = node().GetInChildren<Image>();
  button->onClick.Subscribe(*this, [this, image, activeSprite = image->sprite()] {
    isActive = !isActive;
    image->setSprite(isActive ? activeSprite : inactiveSprite);
  });
}

}  // namespace BaseFramework::UI
