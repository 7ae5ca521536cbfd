/*
 * Declares one overload for each mix of value and parameters, so a caller without a value leaves
 * it out and need not pass a zero.
 */
#pragma once

#include <string>

#include "engine/bridge/value.h"

// The social network's app events.
namespace BaseFramework::ThirdPlugin::Facebook::FacebookUtil {

void LogEvent(const std::string& eventName);
void LogEvent(const std::string& eventName, double value);
void LogEvent(const std::string& eventName, const engine::Bridge::TextMap& parameters);
void LogEvent(const std::string& eventName, double value, const engine::Bridge::TextMap& parameters);

}  // namespace BaseFramework::ThirdPlugin::Facebook::FacebookUtil
