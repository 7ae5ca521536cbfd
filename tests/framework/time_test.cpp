/*
 * Checks reading, writing and fetching of dates. Fixed examples pin down the accepted forms and
 * the zone arithmetic, and a seeded run of damaged texts checks that nothing throws. The network
 * tests answer requests through a replaced transport, and each result or error lands in one list,
 * so the order of events can be compared. The simulated clock starts at 2026-03-05 10:00, far from
 * the served date in 2024, which tells the two sources apart.
 */
#include <random>

#include "engine/net/http.h"
#include "framework/text/string_extension.h"
#include "framework/text/unicode.h"
#include "framework/time/date_pattern.h"
#include "framework/time/date_util.h"
#include "framework/time/time_util.h"
#include "support/engine_test.h"

namespace Lexivo {
namespace {

using namespace std::chrono;
using namespace BaseFramework;
using testing::ElementsAre;

class Dates : public testing_support::EngineTest {
 protected:
  // Answers every later request with the same response and counts them. The lambda owns a copy of
  // the response, so temporaries may be passed in.
  void Serve(const Http::Response& response) {
    Http::SetTransport([this, response](const Http::Request&) { return ++requests, response; });
  }

  int requests = 0;
  std::vector<std::string> heard;
  EzTime::OnFetched onFetched = [this](DateTime time) { heard.push_back(EzDate::GetDateString(time)); };
  EzTime::OnFailed onFailed = [this](const std::string& error) { heard.push_back(error); };
  const Http::Response dated = {.status = 200, .headers = {{"date", "Tue, 05 Mar 2024 11:30:00 GMT"}}};
};

TEST_F(Dates, ShortFormsAreMendedAndUnreadableOnesGiveTheDefault) {
  // Short parts are filled up with zeros, a missing time becomes midnight, and words in front of
  // the date are skipped.
  const std::pair<const char*, const char*> readable[] = {
      {"2019-03-05 10:30:07", "2019-03-05 10:30:07"}, {"2019-3-5 7:8", "2019-03-05 07:08:00"},
      {"on 2024/2/29", "2024-02-29 00:00:00"},        {"20190305 7:30", "2019-03-05 07:30:00"},
      {"2019030510301", "2019-03-05 10:30:00"},       {"1-1-1", "0001-01-01 00:00:00"}};
  for (const auto& [text, stored] : readable) EXPECT_EQ(EzDate::GetDateString(EzDate::GetDateTime(text)), stored);
  // Bad texts include dates that look right but do not exist: 2019 had no 29 February, while 2024
  // in the table above did. A blank at the end is enough to be refused.
  for (const char* text :
       {"", "soon", "2019-03", "2019-3-5 7:8:9", "20190305103000", "20190305103000123", "2019-02-29", "2019-13-01",
        "0-1-1", "9999999-1-1", "2019-03-05 24:00:00", "2019-03-05 25:00", "2019-03-05 10:30:60",
        "2019-03-05 10:30:00.12345", "2019-03-05 10:30:00 ", "123456789012345678 1 1"}) {
    EXPECT_EQ(EzDate::GetDateTime(text), EzDate::GetDefaultDateTime()) << text;
  }
}

TEST_F(Dates, PatternsWriteAndReadBack) {
  const DateTime time = local_days(2024y / March / 5) + 19h + 4min + 9s + 50ms;
  // The quotes make "at" literal text. Otherwise its t would be read as part of the pattern.
  const char* pattern = "dddd d MMMM yyyy 'at' h:mm:ss.fff tt";
  EXPECT_EQ(DatePattern::Format(time, pattern), "Tuesday 5 March 2024 at 7:04:09.050 PM");
  EXPECT_EQ(DatePattern::ParseExact(DatePattern::Format(time, pattern), pattern), time);
  EXPECT_TRUE(StringExtension::IsDateTime("07:30", "HH:mm"));
  // HH demands two digits.
  EXPECT_FALSE(StringExtension::IsDateTime("7:30", "HH:mm"));
  EXPECT_EQ(StringExtension::ToDateTime("2024-03-05T19:04:09.050Z", {}), time);
  // The month comes first in this form, so this is 5 March at midnight.
  EXPECT_EQ(StringExtension::ToDateTime("3/5/2024", {}), floor<days>(time));
  // A zone may stand anywhere in a pattern; a sign with no hours after it is no zone.
  EXPECT_EQ(DatePattern::ParseExact("-05:00 2024", "zzz yyyy"), local_days(2024y / January / 1) + 5h);
  EXPECT_FALSE(DatePattern::ParseExact("- 2024", "zzz yyyy"));
  EXPECT_FALSE(DatePattern::ParseExact("2024-03-05 19:04 -", "yyyy-MM-dd HH:mm zzz"));
  EXPECT_FALSE(DatePattern::ParseAny("2024-03-05T19:04:09-"));
}

TEST_F(Dates, SpansAndCalendarDays) {
  // Whole days are left out: 26 hours show as 02.
  EXPECT_EQ(EzDate::GetTimeSpanString(26h + 3min + 4s), "02:03:04");
  // Minutes above 59 carry over, so 1:90:5 is 2:30:05, and a fourth part is ignored. In the next
  // case an unreadable part among the first three makes the whole span zero.
  EXPECT_EQ(EzDate::GetTimeSpan("1:90:5:x"), 2h + 30min + 5s);
  EXPECT_EQ(EzDate::GetTimeSpan("1:x:5"), 0s);
  const DateTime late = local_days(2024y / March / 5) + 23h + 59min;
  // The two times are two minutes apart but lie on different dates, and only the dates count. The
  // sign is that of the second minus the first.
  EXPECT_EQ(EzTime::SubtractDaysIgnoreHour(late + 2min, late), -1);
  EXPECT_TRUE(DateUtil::IsToday(late - 23h, late));
  EXPECT_FALSE(DateUtil::IsToday(late + 2min, late));
}

TEST_F(Dates, HttpDatesAreReadInTheirZone) {
  const DateTime time = local_days(2024y / March / 5) + 11h + 30min;
  // All of these name the same moment: 19:30 at +0800, 06:30 at -0500 and 17:00 at +05:30 are each
  // 11:30 GMT. A text without a zone is taken as GMT.
  for (const std::string& text :
       {EzTime::LocalToGMTString(time), EzTime::LocalToGMTFormat(time),
        std::string("Tue, 05 Mar 2024 19:30:00 GMT+0800"), std::string("Tue, 05 Mar 2024 06:30:00 GMT-0500"),
        std::string("Tue, 05 Mar 2024 21:30:00 GMT+1000"), std::string("Tue, 05 Mar 2024 17:00:00 +05:30"),
        std::string("2024-03-05 11:30"), std::string("Tue, 05 Mar 2024 11:30:00 -0000")}) {
    EXPECT_EQ(EzTime::GMT2Local(text), time) << text;
  }
  // Texts with a zone that the zoned pattern does not fit go to the general parser.
  const std::pair<const char*, DateTime> general[] = {{"2024-03-05 19:30:00 -0500", time + 13h},
                                                      {"2024-03-05 19:30:00 +1000", time - 2h}};
  for (const auto& [text, local] : general) EXPECT_EQ(EzTime::GMT2Local(text), local) << text;
  // 5 March 2024 was a Tuesday, so the wrong weekday spoils an otherwise good date. Offsets must
  // lie between -1200 and +1400 with minutes below 60, which rules out -1300, +1401 and +0075.
  for (const char* text : {"", "+0", "GMT", "Wed, 05 Mar 2024 11:30:00 GMT", "Tue, 05 Mar 2024 11:3 GMT",
                           "Tue, 05 Mar 2024 11:30:00 GMT+2400", "Tue, 05 Mar 2024 11:30:00 GMT-1300",
                           "Tue, 05 Mar 2024 11:30:00 GMT+1401", "Tue, 05 Mar 2024 11:30:00 GMT+0075",
                           // Zones in digits of other scripts, and signs that no hours follow.
                           "Tue, 05 Mar 2024 11:30:00 GMT+\u0660\u0668\u0660\u0660",
                           "Tue, 05 Mar 2024 11:30:00 -\u0966\u096B:\u0969\u0966",
                           "Tue, 05 Mar 2024 11:30:00 GMT+\uFF10\uFF18\uFF10\uFF10", "2024-03-05 11:30:00 -",
                           "2024-03-05 11:30:00 +", "2024-03-05 11:30:00 -5", "2024-03-05T11:30:00-",
                           "Tue, 05 Mar 2024 11:30:00 -+0", "Tue, 05 Mar 2024 11:30:00 GMT-"}) {
    EXPECT_EQ(EzTime::GMT2Local(text), DatePattern::kMinDate) << text;
  }
}

// Texts from outside, mangled at random: nothing throws, and each reader gives its failure value or a date that it
// reads back from its own writing.
TEST_F(Dates, MangledTextsGiveADateOrTheFailureValue) {
  const char* starts[] = {"Tue, 05 Mar 2024 11:30:00 GMT",
                          "Tue, 05 Mar 2024 19:30:00 GMT+0800",
                          "Tue, 05 Mar 2024 06:30:00 -05:00",
                          "2024-03-05 11:30:00",
                          "2024-03-05T11:30:00Z",
                          "3/5/2024 7:30 PM",
                          "20190305 7:30"};
  // Signs, zones, digits of other scripts and stray bytes.
  const char* pieces[] = {"+", "-", "GMT",    "+0",     "-0",     ":",      " ",      "0",    "7",
                          "T", "Z", "\u0668", "\u096B", "\uFF10", "\u07C0", "\u00A0", "\xFF", "\xC3"};
  // In each script the digits 1 to 9 follow directly after its zero, so adding 0 to 9 gives a
  // digit of the same script. ASCII is listed twice to be drawn more often.
  const char16_t zeros[] = {u'0', u'0', u'\u0660', u'\u0966', u'\uFF10'};
  std::mt19937_64 random(20240305);
  const auto piece = [&] { return pieces[random() % std::size(pieces)]; };
  // A zone in a mix of ASCII digits and those of other scripts.
  const auto zone = [&] {
    std::string written = random() % 2 == 0 ? "GMT" : " ";
    written += "+-"[random() % 2];
    for (int i = 0; i < 4; ++i) {
      // Half of the zones get a colon between hours and minutes.
      if (i == 2 && random() % 2 == 0) written += ':';
      written += Unicode::FromUtf16(
          std::u16string(1, static_cast<char16_t>(zeros[random() % std::size(zeros)] + random() % 10)));
    }
    return written;
  };
  for (int i = 0; i < 1000; ++i) {
    std::string text = starts[random() % std::size(starts)];
    for (auto changes = random() % 4 + 1; changes > 0; --changes) {
      // The position may equal the length. Inserting there appends, and erasing there removes
      // nothing, so no case needs a check of its own.
      const size_t at = random() % (text.size() + 1);
      const auto change = random() % 5;
      if (change == 0) text.insert(at, piece());
      if (change == 1) text.resize(at);
      if (change == 2) text.erase(at, 1);
      if (change == 3) text += piece();
      if (change == 4) text += zone();
    }
    // Every tenth text is replaced by up to 23 random bytes, which are rarely valid UTF-8.
    if (i % 10 == 0) {
      text.resize(random() % 24);
      std::ranges::generate(text, [&] { return static_cast<char>(random()); });
    }
    // Catching inside the loop puts the offending text into the report and lets the remaining
    // rounds run.
    try {
      const DateTime local = EzTime::GMT2Local(text);
      // A damaged text may still be a valid date, so no particular value is expected. What was
      // read must only come back unchanged after being written and read again.
      EXPECT_TRUE(local == DatePattern::kMinDate || EzTime::GMT2Local(EzTime::LocalToGMTString(local)) == local)
          << text;
      // The empty format leaves the choice to the reader, and the other one also takes the zone
      // through the round trip.
      for (const std::string_view format : {std::string_view(), std::string_view("yyyy-MM-dd HH:mm:ss zzz")}) {
        const DateTime stored = EzDate::GetDateTime(text, format);
        EXPECT_TRUE(stored == EzDate::GetDefaultDateTime() ||
                    EzDate::GetDateTime(EzDate::GetDateString(stored, format), format) == stored)
            << text;
      }
    } catch (const std::exception& error) {
      ADD_FAILURE() << text << ": " << error.what();
    }
  }
}

TEST_F(Dates, TheZonedFormReadsBackInEveryZone) {
  const DateTime time = local_days(2024y / March / 5) + 11h + 30min;
  // The list includes both ends of the accepted range and half hours on either side of zero. For
  // -0930 the sign has to apply to the minutes as well as the hours.
  const std::pair<minutes, const char*> zones[] = {
      {0h, "GMT+0000"},         {8h, "GMT+0800"},          {-5h, "GMT-0500"}, {10h, "GMT+1000"},
      {5h + 30min, "GMT+0530"}, {-9h - 30min, "GMT-0930"}, {14h, "GMT+1400"}, {-12h, "GMT-1200"}};
  for (const auto& [zone, written] : zones) {
    // Sets the device zone, which the written text has to name and the reader has to convert back
    // to.
    Clock::Simulate(time, zone);
    const std::string text = EzTime::LocalToGMTFormat(time);
    EXPECT_THAT(text, testing::EndsWith(written));
    EXPECT_EQ(EzTime::GMT2Local(text), time) << text;
  }
}

TEST_F(Dates, NetworkTimeReportsTheDateOrWhyThereIsNone) {
  auto& host = Scenes::Root().Child("Host").Add<Component>();
  // One good answer is followed by three ways to fail: a transport error, no headers at all, and
  // headers without a date. Each must reach a callback with its own message.
  for (const Http::Response& response :
       {dated, {.error = "down"}, {.status = 200}, {.status = 200, .headers = {{"a", "b"}}}}) {
    Serve(response);
    host.Start(EzTime::FetchNetTime(onFetched, onFailed));
    // The request has to finish before the next round replaces the transport.
    Frames(2);
  }
  EXPECT_THAT(heard, ElementsAre("2024-03-05 11:30:00", "down", "Response headers is empty!",
                                 "Invalid response headers of url: " + EzTime::WEB_TIME_URL()));
}

TEST_F(Dates, WithTheConsoleOnTheDeviceClockAnswers) {
  Serve(dated);
  Console::SetEnabled(true);
  // With the console on, the answer is the simulated device time and no request is sent, although
  // a dated response is ready.
  Scenes::Root().Child("Host").Add<Component>().Start(EzTime::FetchNetTime(onFetched));
  Frames();
  EXPECT_THAT(heard, ElementsAre("2026-03-05 10:00:00"));
  EXPECT_EQ(requests, 0);
}

TEST_F(Dates, TheCachedNetworkTimeKeepsRunning) {
  // A failure must not be kept as the answer, so the fetch after it sends a new request.
  Serve({.error = "down"});
  TimeUtil::FetchNetTime(onFetched, onFailed);
  Frames(2);
  Serve(dated);
  TimeUtil::FetchNetTime(onFetched, onFailed);
  // Comes while the request before it is still running. It is turned away at once with
  // "isFectching", which is therefore heard before the date.
  TimeUtil::FetchNetTime(onFetched, onFailed);
  // The later fetch is answered from the stored time plus the seconds since then: 5.5 s after
  // 11:30:00 reads 11:30:05. The count of 2 requests proves that the network was not asked again.
  Wait(5.5);
  TimeUtil::FetchNetTime(onFetched, onFailed);
  Frames(2);
  EXPECT_THAT(heard, ElementsAre("down", "isFectching", "2024-03-05 11:30:00", "2024-03-05 11:30:05"));
  EXPECT_EQ(requests, 2);
}

}  // namespace
}  // namespace Lexivo
