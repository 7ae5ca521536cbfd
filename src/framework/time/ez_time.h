#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/prelude.h"

namespace Lexivo::EzTime {

using OnFetched = std::function<void(DateTime)>;
using OnFailed = std::function<void(const std::string& error)>;

// The page whose Date header tells the time: the setting "hosts.time" or, without one, the device's own clock.
std::string WEB_TIME_URL();

// Asks once for the local time by the network; while the console is on, the device's clock answers instead.
// The caller starts the routine on one of its components.
Routine FetchNetTime(OnFetched onFetched, OnFailed onFailed = {});
// The request alone, whether or not the console is on.
Routine RequestNetTime(OnFetched onFetched, OnFailed onFailed);

// The local time of an HTTP date text; the smallest date, with a warning, when it cannot be read.
DateTime GMT2Local(std::string_view gmt);
// "Tue, 05 Mar 2024 11:30:00 GMT".
std::string LocalToGMTString(DateTime dt);
// "Tue, 05 Mar 2024 19:30:00 GMT+0800".
std::string LocalToGMTFormat(DateTime dt);

// Whole days from the calendar date of `dt1` to that of `dt2`.
int SubtractDaysIgnoreHour(DateTime dt1, DateTime dt2);

}  // namespace Lexivo::EzTime
