#include "framework/time/ez_time.h"

#include "engine/net/http.h"
#include "engine/storage/settings.h"
#include "framework/text/regex.h"
#include "framework/text/string_extension.h"
#include "framework/text/unicode.h"
#include "framework/time/date_pattern.h"

namespace Lexivo::EzTime {
namespace {

namespace DatePattern = BaseFramework::DatePattern;

constexpr std::string_view kHttpPattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
constexpr std::string_view kZonedPattern = "ddd, dd MMM yyyy HH':'mm':'ss zzz";

// The zone that ends a text such as "... 19:30:00 GMT+0800" or "... 19:30:00 -05:00", written as "+hh:mm". None
// where the text ends in no zone or in one that no place on Earth keeps (-12:00 to +14:00). Greenwich written as
// -00:00 is +00:00, the form a zoned text is written back in. The digits are ASCII ones: \d would take those of every
// script too, which no HTTP date uses and std::stoi cannot read.
std::optional<std::string> TrailingZone(std::string_view text) {
  static const BaseFramework::Regex kZone(R"((?:GMT|\s)(?<sign>[+-])(?<hours>[0-9]{2}):?(?<minutes>[0-9]{2})$)");
  const auto found = kZone.Matches(text, 1);
  if (found.empty()) return std::nullopt;
  const int hours = std::stoi(found[0].at("hours"));
  const int minutes = std::stoi(found[0].at("minutes"));
  const int offset = (hours * 60 + minutes) * (found[0].at("sign") == "-" ? -1 : 1);
  if (minutes > 59 || offset < -12 * 60 || offset > 14 * 60) return std::nullopt;
  return (offset < 0 ? "-" : "+") + found[0].at("hours") + ":" + found[0].at("minutes");
}

std::optional<DateTime> ParseZoned(std::string_view gmt, std::string_view zone) {
  std::string text = BaseFramework::StringExtension::RemoveString(gmt, {"GMT"});
  text.erase(text.find_last_of("+-")).append(zone);
  return DatePattern::ParseExact(text, kZonedPattern);
}

// An east zone that starts with "+0", written with its colon or without.
std::optional<DateTime> ParseEastZoned(std::string_view gmt) {
  std::string text = BaseFramework::StringExtension::RemoveString(gmt, {"GMT"});
  if (text.size() - text.rfind('+') == std::string_view("+0800").size()) text.insert(text.size() - 2, ":");
  return DatePattern::ParseExact(text, kZonedPattern);
}

// A text is read by the pattern that its marks call for, and by the general parser when they call for none.
std::optional<DateTime> ParseByItsMarks(std::string_view gmt) {
  if (gmt.find("+0") != std::string_view::npos) return ParseEastZoned(gmt);
  if (BaseFramework::Unicode::ToUpper(gmt).find("GMT") == std::string::npos) return DatePattern::ParseAny(gmt);
  const auto universal = DatePattern::ParseExact(gmt, kHttpPattern);
  if (!universal) return std::nullopt;
  return Clock::ToLocal(UtcTime(universal->time_since_epoch()));
}

// Any zone that ends the text is read in the zoned pattern first; a text that it does not fit, such as
// "2024-03-05 19:30:00 -0500", is read as its marks say.
std::optional<DateTime> ParseHttpDate(std::string_view gmt) {
  if (const auto zone = TrailingZone(gmt)) {
    if (const auto local = ParseZoned(gmt, *zone)) return local;
  }
  return ParseByItsMarks(gmt);
}

// Empty when the answer carries a date.
std::string WhyNoDate(const Http::Response& response, const std::string& url) {
  if (!response.error.empty()) return response.error;
  if (response.headers.empty()) return "Response headers is empty!";
  if (response.Header("Date").value_or("").empty()) return "Invalid response headers of url: " + url;
  return {};
}

}  // namespace

std::string WEB_TIME_URL() {
  const std::string host = Settings::GetString("hosts.time");
  return host.empty() ? Http::kDeviceClockUrl : host;
}

Routine FetchNetTime(OnFetched onFetched, OnFailed onFailed) {
  if (Console::IsEnabled()) {
    co_await EndOfFrame();
    onFetched(Clock::Now());
  } else {
    const Routine request = RequestNetTime(std::move(onFetched), std::move(onFailed));
    co_await request;
  }
}

Routine RequestNetTime(OnFetched onFetched, OnFailed onFailed) {
  const std::string url = WEB_TIME_URL();
  const Http::Call call = Http::Send({.url = url});
  do {
    co_await NextFrame();
  } while (!call.done());
  const std::string error = WhyNoDate(call.response(), url);
  if (error.empty()) {
    onFetched(GMT2Local(*call.response().Header("Date")));
  } else if (onFailed) {
    onFailed(error);
  }
}

DateTime GMT2Local(std::string_view gmt) {
  Console::Info("[GMT2Local] GMT Time : {}", gmt);
  if (const auto local = ParseHttpDate(gmt)) return *local;
  Console::Warning("Failed to convert GMT to local date time: \"{}\" is not a date", gmt);
  return DatePattern::kMinDate;
}

std::string LocalToGMTString(DateTime dt) {
  return DatePattern::Format(DateTime(Clock::ToUtc(dt).time_since_epoch()), kHttpPattern);
}

std::string LocalToGMTFormat(DateTime dt) {
  std::string zone = DatePattern::Format(dt, "zzz");
  std::erase(zone, ':');
  return DatePattern::Format(dt, kHttpPattern) + zone;
}

int SubtractDaysIgnoreHour(DateTime dt1, DateTime dt2) {
  using std::chrono::days;
  return static_cast<int>((std::chrono::floor<days>(dt2) - std::chrono::floor<days>(dt1)).count());
}

}  // namespace Lexivo::EzTime
