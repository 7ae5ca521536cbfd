#pragma once

#include <cstdint>
#include <optional>

#include "framework/time/ez_date.h"

// EzDate under the framework's name, with the millisecond clock.
namespace BaseFramework::DateUtil {

using Lexivo::EzDate::defaultDateFormat;
using Lexivo::EzDate::FixDateString;
using Lexivo::EzDate::GetDateString;
using Lexivo::EzDate::GetDateTime;
using Lexivo::EzDate::getTimeInfoFromString;
using Lexivo::EzDate::GetTimeSpan;
using Lexivo::EzDate::GetTimeSpanString;

inline constexpr engine::DateTime defaultDateTime = Lexivo::EzDate::GetDefaultDateTime();

// Milliseconds since 1970: of this moment, or of `dateTime`, which `useUtc` converts to universal time first.
inline std::int64_t CurrentTimeMillis(std::optional<engine::DateTime> dateTime = std::nullopt, bool useUtc = true) {
  if (!dateTime) return engine::Clock::UtcNow().time_since_epoch().count();
  return (useUtc ? engine::Clock::ToUtc(*dateTime).time_since_epoch() : dateTime->time_since_epoch()).count();
}

// Whether both fall on one calendar date.
inline bool IsToday(engine::DateTime des, engine::DateTime res = engine::Clock::Now()) {
  return std::chrono::floor<std::chrono::days>(des) == std::chrono::floor<std::chrono::days>(res);
}

}  // namespace BaseFramework::DateUtil
