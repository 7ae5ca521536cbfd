#pragma once

#include <map>
#include <string>

namespace testing_support {

// A zip file of these file names and contents, stored without compression.
std::string ZipBytes(const std::map<std::string, std::string>& files);

}  // namespace testing_support
