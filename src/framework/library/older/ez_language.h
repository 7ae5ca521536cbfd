#pragma once

#include <string>

namespace Lexivo::EzLanguage {

// The device's language as two capital letters; "EN" for one that has no code of its own.
std::string LocalLanguage();

}  // namespace Lexivo::EzLanguage

// The older kit has no iOS calls.
namespace Lexivo::EziOSNative {}
