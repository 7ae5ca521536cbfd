/*
 * Declares the builders of the scenes registered as "Splash" and "Loading".
 */
#pragma once

#include "framework/prelude.h"

namespace Lexivo {

void BuildSplashScene(Node& scene);
void BuildLoadingScene(Node& scene);

}  // namespace Lexivo
