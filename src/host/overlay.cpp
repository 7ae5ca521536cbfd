/*
 * Places each overlay on the "Host" sorting layer by its depth, and hides it at once when it
 * closes, ahead of its destruction.
 */
#include "host/overlay.h"

#include "engine/ui/canvas.h"

namespace host {

Node& ShowOverlay(std::string name, Depth depth, const Builder& build) {
  Node& overlay = Build(std::move(name), build);
  overlay.Get<Canvas>()->SetSorting("Host", static_cast<int>(depth));
  overlay.KeepAcrossScenes();
  return overlay;
}

void CloseOverlay(Node& overlay) {
  overlay.setActive(false);
  overlay.Destroy();
}

}  // namespace host
