// g++ 12 raises this falsely inside the parser of the library.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "framework/time/date_pattern.h"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "framework/text/parsing.h"
#include "framework/text/unicode.h"

namespace BaseFramework::DatePattern {
namespace {

using engine::DateTime;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

// A field of a pattern, and the date library's flag for it.
struct Field {
  std::string_view letters;
  const char* flag;
};

// Longer spellings come before their prefixes.
constexpr Field kFields[] = {{"yyyy", "%Y"}, {"yy", "%y"},   {"MMMM", "%B"},   {"MMM", "%b"}, {"MM", "%m"},
                             {"M", "%m"},    {"dddd", "%A"}, {"ddd", "%a"},    {"dd", "%d"},  {"d", "%d"},
                             {"HH", "%H"},   {"H", "%H"},    {"hh", "%I"},     {"h", "%I"},   {"tt", "%p"},
                             {"mm", "%M"},   {"m", "%M"},    {"ss.fff", "%S"}, {"ss", "%2S"}, {"s", "%2S"},
                             {"fff", ""},    {"zzz", "%Ez"}};

// A field, or else one character that stands for itself.
struct Token {
  const Field* field = nullptr;
  char literal = 0;
};

std::vector<Token> Tokens(std::string_view pattern) {
  std::vector<Token> tokens;
  for (bool quoted = false; !pattern.empty();) {
    const Field* field = std::ranges::find_if(kFields, [&](const Field& f) { return pattern.starts_with(f.letters); });
    const bool isField = !quoted && field != std::end(kFields);
    if (isField) {
      tokens.push_back({.field = field});
    } else if (pattern.front() == '\'') {
      quoted = !quoted;
    } else {
      tokens.push_back({.literal = pattern.front()});
    }
    pattern.remove_prefix(isField ? field->letters.size() : 1);
  }
  return tokens;
}

std::string FormatField(const Field& field, DateTime time, minutes zone, const std::locale& culture) {
  const auto ofMinute = (time - std::chrono::floor<minutes>(time)).count();
  const auto ofZone = std::chrono::abs(zone).count();
  if (field.letters == "ss.fff") return fmt::format("{:02}.{:03}", ofMinute / 1000, ofMinute % 1000);
  if (field.letters == "ss") return fmt::format("{:02}", ofMinute / 1000);
  if (field.letters == "s") return fmt::format("{}", ofMinute / 1000);
  if (field.letters == "fff") return fmt::format("{:03}", ofMinute % 1000);
  if (field.letters == "zzz")
    return fmt::format("{}{:02}:{:02}", zone < minutes(0) ? '-' : '+', ofZone / 60, ofZone % 60);
  const date::sys_seconds fields(std::chrono::floor<seconds>(time.time_since_epoch()));
  const std::string text = date::format(culture, field.flag, fields);
  return field.letters.size() == 1 && text.starts_with('0') ? text.substr(1) : text;
}

std::string FormatTokens(const std::vector<Token>& tokens, DateTime time, minutes zone, const std::locale& culture) {
  std::string text;
  for (const Token& token : tokens) {
    text += token.field ? FormatField(*token.field, time, zone, culture) : std::string(1, token.literal);
  }
  return text;
}

std::string Flags(const std::vector<Token>& tokens) {
  std::string flags;
  for (const Token& token : tokens)
    flags += token.field ? token.field->flag : std::string(token.literal == '%' ? 2 : 1, token.literal);
  return flags;
}

// A date as it was written, and the zone that was written with it.
struct Reading {
  DateTime time;
  std::optional<minutes> zone;

  DateTime Local() const {
    return zone ? engine::Clock::ToLocal(engine::UtcTime(time.time_since_epoch() - *zone)) : time;
  }
};

// The text as the library reads it. The mark makes the library prove that it has reached the end.
std::istringstream Stream(std::string_view text, const std::locale& culture) {
  std::istringstream in(std::string(text) + '|');
  in.imbue(culture);
  return in;
}

// How far the library gets into `text` with `flags`, whether or not they fit it.
size_t Reach(std::string_view text, const std::string& flags, const std::locale& culture) {
  std::istringstream in = Stream(text, culture);
  date::fields<milliseconds> fields;
  date::from_stream(in, flags.c_str(), fields);
  in.clear();
  return static_cast<size_t>(in.tellg());
}

// Whether a "-" stands at `at` without `hours` digits after it.
bool BareMinusAt(std::string_view text, size_t at, size_t hours) {
  if (at >= text.size() || text[at] != '-') return false;
  const std::string_view after = text.substr(at + 1, hours);
  return after.size() < hours || after.find_first_not_of("0123456789") != std::string_view::npos;
}

// Whether a zone flag meets a "-" without the hours of a zone after it, as in "2024-03-05 11:30:00 -". Such a text is
// never a date, but on the way the library would negate its mark for "no zone", the smallest number of minutes.
bool HasBareMinus(std::string_view text, const std::string& flags, const std::locale& culture) {
  for (size_t at = flags.find('%'); at != std::string::npos; at = flags.find('%', at + 2)) {
    // A flag is "%", a width, E or O, and its letter.
    const size_t letter = flags.find_first_not_of("0123456789EO", at + 1);
    if (letter == std::string::npos || flags[letter] != 'z') continue;
    const size_t hours = flags[letter - 1] == 'E' || flags[letter - 1] == 'O' ? 1 : 2;
    if (BareMinusAt(text, Reach(text, flags.substr(0, at), culture), hours)) return true;
  }
  return false;
}

// Forgives missing leading zeros. What the flags leave out comes from the first day of the epoch.
std::optional<Reading> Read(std::string_view text, const std::string& flags, const std::locale& culture) {
  if (HasBareMinus(text, flags, culture)) return std::nullopt;
  std::istringstream in = Stream(text, culture);
  date::fields<milliseconds> fields;
  minutes zone = minutes::min();
  date::from_stream(in, (flags + '|').c_str(), fields, static_cast<std::string*>(nullptr), &zone);
  const auto given = [&](const char* letters) { return flags.find_first_of(letters) != std::string::npos; };
  fields.ymd = (given("Yy") ? fields.ymd.year() : date::year(1970)) /
               (given("mbB") ? fields.ymd.month() : date::January) / (given("d") ? fields.ymd.day() : date::day(1));
  if (in.fail() || in.peek() != EOF || !fields.ymd.ok() || fields.ymd.year() < date::year(1)) return std::nullopt;
  if (fields.has_tod && !fields.tod.in_conventional_range()) return std::nullopt;
  const milliseconds ofDay = fields.has_tod ? fields.tod.to_duration() : milliseconds(0);
  const DateTime time(date::sys_days(fields.ymd).time_since_epoch() + ofDay);
  return Reading{time, zone == minutes::min() ? std::nullopt : std::optional(zone)};
}

}  // namespace

std::string Format(DateTime time, std::string_view pattern, const std::locale& culture) {
  const auto zone = time.time_since_epoch() - engine::Clock::ToUtc(time).time_since_epoch();
  return FormatTokens(Tokens(pattern), time, std::chrono::round<minutes>(zone), culture);
}

std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern, const std::locale& culture) {
  const std::vector<Token> tokens = Tokens(pattern);
  const auto reading = Read(text, Flags(tokens), culture);
  if (!reading) return std::nullopt;
  // The text is exact when writing the date gives it back.
  const std::string written = FormatTokens(tokens, reading->time, reading->zone.value_or(minutes(0)), culture);
  if (Unicode::ToLower(written) != Unicode::ToLower(text)) return std::nullopt;
  return reading->Local();
}

std::optional<DateTime> ParseAny(std::string_view text) {
  static constexpr const char* kDates[] = {"%Y-%m-%d", "%m/%d/%Y", "%Y/%m/%d", "%a, %d %b %Y", "%d %b %Y", "%b %d, %Y"};
  static constexpr const char* kTimes[] = {"",          " %H:%M",       " %H:%M:%S", " %H:%M:%S %z",
                                           " %I:%M %p", " %I:%M:%S %p", "T%H:%M:%S", "T%H:%M:%S%Ez"};
  std::string trimmed(Trim(text));
  if (trimmed.ends_with('Z')) trimmed.replace(trimmed.size() - 1, 1, "+00:00");
  for (const char* day : kDates) {
    for (const char* time : kTimes) {
      if (const auto reading = Read(trimmed, std::string(day) + time, std::locale::classic())) return reading->Local();
    }
  }
  return std::nullopt;
}

}  // namespace BaseFramework::DatePattern
