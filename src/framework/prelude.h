#pragma once

// What nearly every file above the engine needs, with the engine's names opened into our namespaces.

#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/random.h"
#include "engine/core/static.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace Lexivo {
using namespace engine;
}

namespace BaseFramework {
using namespace engine;
}
