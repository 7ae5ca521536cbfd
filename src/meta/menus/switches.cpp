/*
 * Two toggles that show a flag on their node: one swaps its sprite only when the flag changes, the
 * other repaints on every call.
 */
#include "meta/menus/switches.h"

namespace Lexivo {

void ImageSwitch::setIsOn(bool on) {
  if (std::exchange(isOn_, on) != on) node().Get<Image>()->setSprite(on ? onSprite : offSprite);
}

void DotSwitch::setIsOpen(bool open) {
  isOn_ = open;
  UpdateUI();
}

void DotSwitch::UpdateUI() {
  node().Get<Image>()->setColor(isOn_ ? onBgColor : offBgColor);
  node().Find("OnDot")->setActive(isOn_);
  node().Find("OffDot")->setActive(!isOn_);
}

}  // namespace Lexivo
