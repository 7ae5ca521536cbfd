#pragma once

#include <array>
#include <chrono>
#include <locale>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

// Dates in the one text form that the game stores. An empty format means that form; date_pattern.h describes others.
namespace Lexivo::EzDate {

inline constexpr std::string_view defaultDateFormat = "yyyy-MM-dd HH:mm:ss";
inline constexpr std::string_view defaultDateTime = "1970-01-01 00:00:00";

// Stands for "never set".
constexpr engine::DateTime GetDefaultDateTime() { return {}; }

// Never fails: a text that cannot be read gives the default date.
engine::DateTime GetDateTime(std::string_view dateString, std::string_view format = {},
                             const std::locale& provider = std::locale::classic());
std::string GetDateString(engine::DateTime dateTime, std::string_view format = {},
                          const std::locale& provider = std::locale::classic());

// Brings a text of three to five numbers into the stored form. One of more stays as it is; any other becomes empty.
std::string FixDateString(std::string_view dateString);

// Year, month, day, hour, minute, second and a seventh number; 0 where the text has none.
using TimeInfo = std::array<int, 7>;
// Pulls the numbers out of any text, of which the first may be a packed date such as 20190305. None when they cannot
// be a date. `timeInfoIndex` receives how many were found.
std::optional<TimeInfo> getTimeInfoFromString(std::string_view strTime, int& timeInfoIndex);

// "HH:mm:ss"; zero for anything else.
std::chrono::seconds GetTimeSpan(std::string_view timeSpanString);
// Whole days are dropped.
std::string GetTimeSpanString(std::chrono::seconds timeSpan);

}  // namespace Lexivo::EzDate
