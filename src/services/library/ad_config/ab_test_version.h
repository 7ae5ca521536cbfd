#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

// Which variant of the ad placements this installation was given. The values live in the preferences.
namespace ADSDKv3::AbTestVersion {

std::string ABVerionPlacementName();
void setABVerionPlacementName(std::string_view name);
std::string ABVerionUpdateTime();
void setABVerionUpdateTime(std::string_view time);
std::string ConfigName();
void setConfigName(std::string_view name);
int CurrentUseABVersion();
void setCurrentUseABVersion(int version);

// Draws from 0 to the total weight, both included, and gives the first key whose running sum reaches the draw.
std::string SelectABVersionPlacement(const std::vector<std::string>& keys, const std::vector<int>& weights);
// Chooses among the weighted names of "ABTest" and returns the choice. Without that object it stores the data's own
// name and date, and returns the empty text.
std::string ParseFromJObject(const nlohmann::json& data);

// Each forgets the chosen name when its answer is false.
bool CheckVersion(const nlohmann::json& data);
bool IsEnable(const nlohmann::json& data);

}  // namespace ADSDKv3::AbTestVersion
