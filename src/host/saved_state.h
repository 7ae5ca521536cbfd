#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

// What the phone remembers between launches: JSON objects in the data folder's "host" folder.
namespace host {

// An empty object when the file is missing or garbled.
nlohmann::json LoadState(std::string_view name);

// On failure the earlier state stays and the answer is false.
bool SaveState(std::string_view name, const nlohmann::json& state);

}  // namespace host
