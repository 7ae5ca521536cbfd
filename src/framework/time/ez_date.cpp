/*
 * Reads loosely written dates by collecting their runs of digits, rewriting short ones into the
 * stored form before DatePattern parses them. Unreadable input travels as an empty text until
 * GetDateTime turns it into the default date. Time spans are handled apart, by plain arithmetic on
 * seconds.
 */
#include "framework/time/ez_date.h"

#include <fmt/core.h>

#include <vector>

#include "framework/text/parsing.h"
#include "framework/time/date_pattern.h"

namespace Lexivo::EzDate {
namespace {

using namespace BaseFramework;

constexpr std::string_view kDigits = "0123456789";
constexpr size_t kShortestPacked = 8;
constexpr size_t kLongestLaterRun = 4;
constexpr size_t kPackedWidths[] = {4, 2, 2, 2, 2, 2, 3};
constexpr size_t kLongestPacked = 17;

// Takes the next run of digits off the front of `text`; empty when there is none.
std::string_view TakeRun(std::string_view& text) {
  // Without a digit, find_first_of gives npos; the minimum then empties the text instead of
  // running past its end.
  text.remove_prefix(std::min(text.find_first_of(kDigits), text.size()));
  const std::string_view run = text.substr(0, text.find_first_not_of(kDigits));
  text.remove_prefix(run.size());
  return run;
}

void Unpack(std::string_view run, TimeInfo& numbers, int& count) {
  for (const size_t width : kPackedWidths) {
    // 20190305 gives 2019, 3 and 5; digits too few for the next width are dropped.
    if (run.size() < width) return;
    numbers[count++] = Parse<int>(run.substr(0, width));
    run.remove_prefix(width);
  }
}

std::string_view OrDefault(std::string_view format) { return format.empty() ? defaultDateFormat : format; }

}  // namespace

std::optional<TimeInfo> getTimeInfoFromString(std::string_view strTime, int& timeInfoIndex) {
  TimeInfo numbers{};
  int& count = timeInfoIndex = 0;
  while (count < std::ssize(numbers)) {
    const std::string_view run = TakeRun(strTime);
    if (run.empty()) break;
    // Only the first run may be packed. Since later ones have at most four digits, Unpack starts
    // at count 0 and its seven widths cannot overrun the array.
    if (run.size() > (count == 0 ? kLongestPacked : kLongestLaterRun)) return std::nullopt;
    if (run.size() >= kShortestPacked) {
      Unpack(run, numbers, count);
    } else {
      numbers[count++] = Parse<int>(run);
    }
  }
  // Month and day are not checked here; for GetDateTime, ParseExact refuses a month 13 later.
  if (count < 3 || numbers[3] > 24 || numbers[4] > 60 || numbers[5] > 60) return std::nullopt;
  return numbers;
}

std::string FixDateString(std::string_view dateString) {
  int count = 0;
  const auto numbers = getTimeInfoFromString(dateString, count);
  if (!numbers) return {};
  if (count >= 6) return std::string(dateString);
  const TimeInfo& n = *numbers;
  // "2019-3-5 8:30" becomes "2019-03-05 08:30:00".
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", n[0], n[1], n[2], n[3], n[4], n[5]);
}

engine::DateTime GetDateTime(std::string_view dateString, std::string_view format, const std::locale& provider) {
  return DatePattern::ParseExact(FixDateString(dateString), OrDefault(format), provider).value_or(GetDefaultDateTime());
}

std::string GetDateString(engine::DateTime dateTime, std::string_view format, const std::locale& provider) {
  return DatePattern::Format(dateTime, OrDefault(format), provider);
}

std::chrono::seconds GetTimeSpan(std::string_view timeSpanString) {
  const auto parts = Split(timeSpanString, ":");
  if (parts.size() < 3) return {};
  const auto hours = TryParse<int>(parts[0]);
  const auto minutes = TryParse<int>(parts[1]);
  const auto seconds = TryParse<int>(parts[2]);
  if (!hours || !minutes || !seconds) return {};
  // Parts are not held to 59: "1:90:0" gives 9000 seconds.
  return std::chrono::hours(*hours) + std::chrono::minutes(*minutes) + std::chrono::seconds(*seconds);
}

std::string GetTimeSpanString(std::chrono::seconds timeSpan) {
  // A width of 3 leaves room for the sign, which each remainder keeps: -61 gives "00:-01:-01".
  const auto twoDigits = [](int64_t number) { return fmt::format("{:0{}}", number, number < 0 ? 3 : 2); };
  const int64_t seconds = timeSpan.count();
  // 90061 seconds, a day and 01:01:01, give "01:01:01".
  return twoDigits(seconds / 3600 % 24) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

}  // namespace Lexivo::EzDate
