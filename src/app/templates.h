#pragma once

namespace Lexivo {

// Tells the engine of every scene and every dialog, by name.
void RegisterTemplates();

}  // namespace Lexivo
