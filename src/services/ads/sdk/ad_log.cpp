/*
 * Writes the ad layer's console lines under one tag, behind a switch.
 */
#include "services/ads/sdk/ad_log.h"

#include "engine/core/console.h"
#include "engine/core/static.h"

namespace ADSDKv3::AdLog {
namespace {

// Stored inverted, so that the initial false means logging is on.
engine::Static<std::atomic<bool>> silenced;

}  // namespace

bool isDebug() { return !*silenced; }

void SetLog(bool debug) { *silenced = !debug; }

void Log(std::string_view content) {
  if (isDebug()) engine::Console::Info("[{}]: {}", TAG, content);
}

}  // namespace ADSDKv3::AdLog
