#pragma once

#include <string_view>

namespace BaseFramework::EmailUtil {

// Opens the device's mail application on a new message.
void Send(std::string_view toEmail, std::string_view subject, std::string_view body);

}  // namespace BaseFramework::EmailUtil
