/*
 * Keeps an optional rectangle for the launch; until one is set, each query falls back to the
 * current screen size.
 */
#include "engine/core/safe_area.h"

#include <optional>

#include "engine/core/screen.h"
#include "engine/core/static.h"

namespace engine::Screen {

static Static<std::optional<Rect>> safeArea;

Rect SafeArea() { return safeArea->value_or(Rect{{0, 0}, Size()}); }
void SetSafeArea(const Rect& pixels) { *safeArea = pixels; }

}  // namespace engine::Screen
