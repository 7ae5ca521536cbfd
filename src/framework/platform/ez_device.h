#pragma once

#include <string_view>

// Small questions and requests to the device.

namespace Lexivo::EzQuit {
void Quit();
}

namespace Lexivo::EzRate {
// Opens the game's store page.
void RateGame();
// Posts the form to the setting "hosts.feedback" and forgets it.
void Feedback(std::string_view text, int star, std::string_view levelName);
}  // namespace Lexivo::EzRate

namespace Lexivo::EzDevice {
// A diagonal of at least seven inches.
bool IsTabletDevice();
}  // namespace Lexivo::EzDevice

namespace Lexivo::EzNetwork {
bool IsNetworkAvailable();
// By Wi-Fi or cable.
bool IsWifiContect();
}  // namespace Lexivo::EzNetwork
