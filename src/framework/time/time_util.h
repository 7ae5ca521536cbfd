#pragma once

#include <cstdint>

#include "framework/time/ez_time.h"

// EzTime under the framework's name, with a cache that lasts until the application ends. Callbacks may be empty.
namespace BaseFramework::TimeUtil {

using Lexivo::EzTime::GMT2Local;
using Lexivo::EzTime::LocalToGMTFormat;
using Lexivo::EzTime::LocalToGMTString;
using Lexivo::EzTime::OnFailed;
using Lexivo::EzTime::OnFetched;
using Lexivo::EzTime::WEB_TIME_URL;

inline constexpr UtcTime JAN1_ST1970{};

// Runs Fetch on the task runner's own host.
void FetchNetTime(OnFetched onFetched, OnFailed onFailed = {}, bool force = false);
// Answers from the cache unless `force` is set. While a request is under way a second one fails with "isFectching".
Routine Fetch(OnFetched onFetched, OnFailed onFailed, bool force);

inline std::int64_t GetTimeMillis(DateTime time) { return (Clock::ToUtc(time) - JAN1_ST1970).count(); }

}  // namespace BaseFramework::TimeUtil
