#pragma once

#include <string>

namespace Lexivo::AFInitedLog {

inline constexpr char TAG[] = "AFInitedLog";

// Turns the attribution service's conversion data into first-launch source events and user properties. Runs on the
// service's thread. Data that cannot be read changes nothing.
void OnDidReceiveConversionData(const std::string& conversionData);

}  // namespace Lexivo::AFInitedLog
