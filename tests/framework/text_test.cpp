/*
 * Checks text formatting, parsing, logging and the collection helpers. Most tests compare results
 * directly, but number formatting is also run against a second, exact route on thousands of
 * values. Log lines and the complaints of the collection helpers travel over the phone bridge,
 * where a recorder collects them, and each Take empties the record, so the order of calls and
 * checks matters.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <random>

#include "framework/collections/array_extension.h"
#include "framework/collections/dictionary_extension.h"
#include "framework/collections/list_extension.h"
#include "framework/pool/ez_pool.h"
#include "framework/text/composite_format.h"
#include "framework/text/enum_extension.h"
#include "framework/text/regex.h"
#include "framework/text/string_extension.h"
#include "framework/text/string_length_comparer.h"
#include "support/bridge_recorder.h"
#include "support/engine_test.h"

namespace BaseFramework {
namespace {

using namespace StringExtension;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Ints = std::vector<int>;

enum class Fruit { Fig, Olive };
// The unnamed parameter serves only to select this table by the type of the enum. Names are
// matched against its keys exactly as written.
auto EnumMembers(Fruit) { return std::map<std::string_view, Fruit>{{"Fig", Fruit::Fig}, {"Olive", Fruit::Olive}}; }

// Counts how often its text is asked for, which lets a test prove that a suppressed log line was
// never built. The counter is mutable because ToString is const.
struct Word {
  std::string ToString() const { return ++timesRead, "LOVE"; }
  mutable int timesRead = 0;
};

// Texts, enums and a list of numbers count as simple. An optional does not, nor does a list of
// lists of objects.
static_assert(TypeExtension::IsSimple<std::string>() && TypeExtension::IsSimple<Fruit>() &&
              TypeExtension::IsSimple<Ints>());
static_assert(!TypeExtension::IsSimple<std::optional<int>>() &&
              !TypeExtension::IsSimple<std::vector<std::vector<Word>>>());

// Alignment counts characters, not bytes: "é" in a field of 3 gets two blanks although it has two
// bytes. Hexadecimal output of a negative number has the width of its own type, so -1 gives eight
// F as an int and sixteen as a long long, while a 16-bit -2 gives FFFE.
TEST(Texts, FormatFillsItemsWithTheirAlignmentAndFormat) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Halves round away from zero, judged by the exact value of the double: 2.5 with F0 gives 3 and
  // -2.25 with F1 gives -2.3, but 1.0005 is stored slightly too small and gives 1.000. A result
  // that rounds to zero loses its minus sign. In a pattern, each comma after the last digit place
  // divides by 1000, so 1500000000 with "0,," gives 1500, and "#" shows nothing at all for zero.
  const std::pair<std::string, std::string_view> cases[] = {
      {Format("{1}-{0} {2}", 1, "a", true), "a-1 True"},
      {Format("{{{0}}} }}{{", 5), "{5} }{"},
      {Format("[{0,5}|{0,-5}|{1, 3}]", 42, "é"), "[   42|42   |  é]"},
      {Format("{0,6:F1}", -2.25), "  -2.3"},
      // The default forms.
      {Format("{0} {1} {2} {3}", -7, 18446744073709551615ull, 1.5, 0.1f), "-7 18446744073709551615 1.5 0.1"},
      {Format("{0} {1} {2} {3}", 1e14, 1e15, 0.0001, 0.00001), "100000000000000 1E+15 0.0001 1E-05"},
      {Format("{0} {1:G}", 12345678.f, 1234567.f), "1.2345678E+07 1234567"},
      // The standard formats.
      {Format("{0:D4} {1:D4} {2:d} {3:D}", 42, -42, 0, 123456789012LL), "0042 -0042 0 123456789012"},
      {Format("{0:F2} {1:F0} {2:F0} {3:F1} {4:F}", 2.345, 2.5, -2.5, 0.25, 3), "2.35 3 -3 0.3 3.00"},
      {Format("{0:F2} {1:f3} {2:F2}", -0.001, 1.0005, 9.999), "0.00 1.000 10.00"},
      {Format("{0:N} {1:N0} {2:n1}", 1234567.891, -1234, 999.95), "1,234,567.89 -1,234 1,000.0"},
      {Format("{0:E} {1:e2} {2:E0} {3:E1}", 1234.5678, 0.000123, 0, -9.96), "1.234568E+003 1.23e-004 0E+000 -1.0E+001"},
      {Format("{0:G3} {1:g2} {2:G2} {3:G4}", 12345, 0.000123, 1234.5, 0.5), "1.23E+04 0.00012 1.2E+03 0.5"},
      {Format("{0:P} {1:P1} {2:P0}", 0.5, -0.1234, 3), "50.00 % -12.3 % 300 %"},
      {Format("{0:X} {1:x4} {2:X} {3:X2}", 255, 255, -1, static_cast<std::int16_t>(-2)), "FF 00ff FFFFFFFF FFFE"},
      {Format("{0:X}", -1LL), "FFFFFFFFFFFFFFFF"},
      {Format("{0:F2} {1:E} {2:P}", nan, -std::numeric_limits<double>::infinity(), nan), "NaN -Infinity NaN"},
      // Patterns.
      {Format("{0:0.00} {1:0.00} {2:0.0} {3:0.00}", 1.5, 7, 99.96, -0.001), "1.50 7.00 100.0 0.00"},
      {Format("{0:#,##0.00} {1:0,0} {2:0,,} {3:#,#}", 1234567.891, 1234, 1500000000, 0), "1,234,567.89 1,234 1500 "},
      {Format("{0:#.##} {1:#} {2:000} {3:#0##}", 0.5, 0, 7, 5), ".5  007 005"},
      {Format("{0:0.0#} {1:0.0#} {2:0.0#} {3:0.##}", 2, 2.125, -2.1, 2.999), "2.0 2.13 -2.1 3"},
      {Format("{0:0.}", 2.5), "3"},
      // What the logger's tags and lines use.
      {Format("[Lexivo-{0}]", "Word"), "[Lexivo-Word]"},
      {Format("switch to {0} end time:{1}", "Home", 2.25), "switch to Home end time:2.25"},
  };
  for (const auto& [filled, expected] : cases) EXPECT_EQ(filled, expected);
  EXPECT_EQ(AppendFormat("n", "={0:D2}", 2), "n=02");
  // Here a missing argument throws, whereas Format returns its text unchanged, as the next test
  // shows.
  EXPECT_THROW(AppendFormat("n", "={1}", 2), std::invalid_argument);
  // A null suffix adds nothing.
  EXPECT_EQ(AddPrefix("a", 7) + AddSuffix("b", nullptr), "7ab");
}

TEST(Texts, FormatKeepsATextThatItCannotFill) {
  // Each entry fails for the single argument 1.5. Some have broken braces or indexes, some name an
  // argument that is not there, and D and X take whole numbers only. A precision of 100 is
  // refused, while 99 is used further down.
  for (const std::string_view format : {"{}",    "{ 0}",   "{0",       "0}",          "{0:F2",  "{a}",   "{-1}",
                                        "{1}",   "{0,}",   "{0,x}",    "{0:{0}}",     "{0:D2}", "{0:X}", "{0:C}",
                                        "{0:R}", "{0:Z2}", "{0:F100}", "{0:0.00 kg}", "{0:.}",  "{0:,}", "{9999999}"}) {
    EXPECT_EQ(Format(format, 1.5), format);
  }
  EXPECT_EQ(Format("{0:F2}", "a"), "{0:F2}");
  // Without arguments the text is not processed, so the doubled braces stay doubled. With an
  // argument they would shrink to single ones.
  EXPECT_EQ(Format("{{0}}"), "{{0}}");
}

// Numbers are rounded from a few digits more than they show, and from their exact expansion only where those leave
// it open. Every result must be what the exact expansion alone gives.
class Rounding {
 public:
  // Formats one number by both routes and records any difference. Only float and double arguments
  // are allowed here, because the report reads the number as a Real and std::get throws for
  // another kind.
  void Compare(std::string_view format, const CompositeFormat::Argument& number) {
    // The span refers to the caller's argument without copying it, which is enough because both
    // calls finish before Compare returns.
    const std::span numbers(&number, 1);
    const auto filled = CompositeFormat::Fill(format, numbers);
    const auto exact = CompositeFormat::FillFromExactDigits(format, numbers);
    ++compared;
    if (filled != exact) {
      const auto& real = std::get<CompositeFormat::Argument::Real>(number.value());
      // Seventeen significant digits identify a double without doubt, so a reported value can be
      // typed into a new case.
      mismatches.push_back(fmt::format("{} of {:.17g}: {} instead of {}", format, real.value, filled.value_or("none"),
                                       exact.value_or("none")));
    }
  }
  // A value halfway between two numbers of `shown` digits after the point, and its neighbours on either side, in
  // each format that rounds it at that digit.
  void CompareNearHalf(std::uint64_t digits, int shown) {
    // One digit more than `digits` has, for the 5 that is appended. With digits 267 and shown 2
    // there are 4 significant digits and the value is 2.675.
    const int significant = static_cast<int>(std::to_string(digits).size()) + 1;
    // The product stays far below 2^53 and is exact, so the division gives the double closest to
    // the decimal half.
    const double half = static_cast<double>(digits * 10 + 5) / std::pow(10.0, shown + 1);
    for (const double value : {std::nextafter(half, 0.0), half, std::nextafter(half, 1e300), -half}) {
      // Each format is built to cut just before the appended 5. For 2.675 these are F2, N2, E2 and
      // G3, then P0 because percent moves the point by two places (267.5), and a pattern with five
      // decimals because its comma divides by 1000 (0.002675). With fewer than two shown digits, P
      // stops at P0.
      for (const std::string& format :
           {fmt::format("{{0:F{}}}", shown), fmt::format("{{0:N{}}}", shown), fmt::format("{{0:E{}}}", significant - 2),
            fmt::format("{{0:G{}}}", significant - 1), fmt::format("{{0:P{}}}", std::max(shown - 2, 0)),
            fmt::format("{{0:#,##0.{}}}", std::string(shown, '#')),
            fmt::format("{{0:0.{},}}", std::string(shown + 3, '0'))}) {
        Compare(format, value);
      }
    }
  }

  int compared = 0;
  std::vector<std::string> mismatches;
};

TEST(Texts, FormatRoundsNumbersAsTheirExactExpansionDoes) {
  using Limits = std::numeric_limits<double>;
  constexpr double kInfinity = Limits::infinity(), kLargest = Limits::max(), kNaN = Limits::quiet_NaN();
  constexpr double kSmallestNormal = Limits::min();
  Rounding rounding;
  // Halves at a digit that a format shows, or values whose short form is one; then the edges of a double.
  const double halves[] = {0.125, 2.5, -2.5, 0.5, 1.5, 1.005, 2.675, 9.995, 0.045, 0.000125, 999.9995, 9.5e22};
  // Both zeros, numbers whose plain notation starts with hundreds of zeros, and the subnormal
  // range down to 5e-324, the smallest double above zero.
  const double small[] = {0.0, -0.0, 1.0, 1e-300, 1.2345e-300, 5e-324, 4.94e-310, kSmallestNormal};
  // 1e22 is the largest power of ten that a double holds exactly, and 1e23 is already rounded.
  // Infinities and NaN must give the same words on both routes.
  const double large[] = {1e22, 1e23, 1.2345678e17, 1e300, kLargest, kInfinity, -kInfinity, kNaN};
  // Precisions such as F99 and E99 ask for far more digits than the short form of a double has, so
  // they put the exact expansion to work.
  const std::string_view formats[] = {"{0:F0}",       "{0:F2}", "{0:F15}",   "{0:F99}",  "{0:N2}",  "{0:n0}",
                                      "{0:P0}",       "{0:P1}", "{0:E}",     "{0:e0}",   "{0:E16}", "{0:E99}",
                                      "{0:G1}",       "{0:G3}", "{0:G17}",   "{0:g99}",  "{0}",     "{0:0.00}",
                                      "{0:#,##0.0#}", "{0:0,}", "{0:0.0,,}", "{0:#.##}", "{0:0.}"};
  using Values = std::span<const double>;
  for (const Values values : {Values(halves), Values(small), Values(large)}) {
    for (const double value : values) {
      // The neighbours lie just below and just above a possible half, where a shortcut would most
      // easily round the wrong way.
      for (const double near : {std::nextafter(value, -kInfinity), value, std::nextafter(value, kInfinity)}) {
        for (const std::string_view format : formats) rounding.Compare(format, near);
      }
    }
  }
  // 16777217 is the first whole number that a float cannot hold and becomes 16777216, and 1e-45
  // becomes the smallest float above zero.
  for (const float single : {0.125f, 2.675f, 16777217.f, 1e-45f}) {
    for (const std::string_view format : formats) rounding.Compare(format, single);
  }
  // The fixed seed makes a failing run repeatable.
  std::mt19937_64 random(20260305);
  // At most nine digits and eleven decimals keep both the numerator and the power of ten in
  // CompareNearHalf exact.
  for (int i = 0; i < 1500; ++i) rounding.CompareNearHalf(random() % 1'000'000'000, static_cast<int>(random() % 12));
  for (int i = 0; i < 3000; ++i) {
    // Any bits at all, or a value of a size that a game shows.
    const std::uint64_t bits = random();
    // Even rounds take the bits as they come, so infinities, NaN and subnormals can appear. Odd
    // rounds use the top 53 bits as a fraction from 0 up to 1 and scale it by a power of ten from
    // -8 to 15. Subtracting the double 8.0 keeps the exponent from wrapping around as an unsigned
    // number.
    const double value = i % 2 == 0 ? std::bit_cast<double>(bits)
                                    : static_cast<double>(bits >> 11) * 0x1p-53 * std::pow(10.0, random() % 24 - 8.0);
    const char letter = "FNPEeGg#"[random() % 8];
    // One draw in four may ask for up to 99 digits, the others for 17 at most, so ordinary
    // precisions get most of the cases.
    const int precision = static_cast<int>(random() % 4 == 0 ? random() % 100 : random() % 18);
    rounding.Compare(letter == '#' ? fmt::format("{{0:#,##0.{}}}", std::string(precision, '#'))
                                   : fmt::format("{{0:{}{}}}", letter, precision),
                     value);
  }
  EXPECT_THAT(rounding.mismatches, IsEmpty()) << rounding.mismatches.size() << " of " << rounding.compared << " differ";
}

TEST(Texts, WorkOnCharactersRatherThanBytes) {
  EXPECT_EQ(Cut("é神c", 2), "é神");
  EXPECT_EQ(CutLast("é神c", 2), "神c");
  EXPECT_EQ(Cut("abc", 5) + CutLast("abc", 5) + Cut("abc", -1) + CutLast("abc", -1), "abcabc");
  // Lengths count UTF-16 units. The emoji takes two, and half of it cannot be written, so the
  // replacement character appears. Reverse, in contrast, keeps such a pair together.
  EXPECT_EQ(Cut("😀", 1), "\uFFFD");
  EXPECT_EQ(Reverse("aé😀"), "😀éa");
  EXPECT_EQ(UppercaseFirst("élan"), "Élan");
  EXPECT_TRUE(EqualsIgnoreCase("ÉLAN", "élan"));
  EXPECT_FALSE(StartsWithIgnoreCase("a", std::nullopt));
  EXPECT_TRUE(HasChinese("a神"));
  // E7 is also the first byte of 神 in UTF-8, so a test on single bytes would take this broken text
  // for Chinese.
  EXPECT_FALSE(HasChinese("é\xE7"));
}

TEST(Texts, ReplaceSplitAndParse) {
  // The all-lowercase and all-uppercase forms are replaced, and the mixed form stays as it is.
  EXPECT_EQ(ReplaceIgnoreCase("ab AB Ab", "Ab", "x"), "x x Ab");
  // Removal follows the order of the list: without "c" the text is "abb", which only then contains
  // "ab", and "b" remains.
  EXPECT_EQ(RemoveString("acbb", {"c", "ab"}), "b");
  EXPECT_THROW(RemoveString("a", {""}), std::invalid_argument);
  EXPECT_EQ(ToInt(" +12 ", -1), 12);
  // The last entry is a proper number but too large for an int, and it gives the default like the
  // others.
  for (const char* bad : {"", "1x", "+-1", "99999999999"}) EXPECT_EQ(ToInt(bad, -1), -1) << bad;

  // Both characters separate, and the empty entry between them is dropped. Items are converted
  // when they are read, so the split itself succeeds and only the access to "x" throws.
  auto numbers = SplitTo<int>("1;;2,x", SplitOptions::RemoveEmptyEntries, ",;");
  EXPECT_EQ(numbers[1], 2);
  EXPECT_THROW(numbers[2], std::invalid_argument);
  EXPECT_EQ(EnumExtension::ToEnum<Fruit>("Olive"), Fruit::Olive);
  EXPECT_THROW(EnumExtension::ToEnum<Fruit>("olive"), std::invalid_argument);
}

TEST(Texts, PatternsGiveNamedGroupsAndGetPastEmptyMatches) {
  const auto matches = Regex("(?<digit>\\d)?").Matches("1a2");
  // The matches are "1", an empty one before "a", "2", and an empty one at the end. After an empty
  // match the search has to move on by a character, or it would not end. A group that took no part
  // is still listed, with an empty text.
  ASSERT_EQ(matches.size(), 4);
  EXPECT_EQ(matches[1].at("digit") + matches[2].at("digit"), "2");
  EXPECT_THROW(Match("a", "("), std::invalid_argument);
}

TEST(Texts, SortByLengthThenByCodeOrByAlphabet) {
  std::vector<std::string> words = {"DEER", "bird", "CAT"};
  // Length decides first, so "CAT" leads both times. By code, capitals come before small letters
  // and "DEER" precedes "bird"; the Lexivo comparer goes by the alphabet and turns them round.
  std::ranges::sort(words, StringLengthComparer());
  EXPECT_THAT(words, ElementsAre("CAT", "DEER", "bird"));
  std::ranges::sort(words, Lexivo::StringLengthComparer());
  EXPECT_THAT(words, ElementsAre("CAT", "bird", "DEER"));
  EXPECT_EQ(StringLengthComparer::Compare(std::nullopt, ""), -1);
}

class Logging : public testing_support::EngineTest {
 protected:
  // Set up with the fixture, so log lines are recorded from the start of each test. The collection
  // tests share it because the helpers report bad input through the log.
  testing_support::BridgeRecorder phone;
};

// A source may be a type, a text, a pointer to an object, null or an exception, and types appear
// without their namespace. A null message is replaced by the tag, a format that cannot be filled
// is logged as written, and the exception lends only its type name, so "hidden" does not appear.
TEST_F(Logging, TagsNameTheirSource) {
  const Word word;
  Log::V(typeid(Lexivo::EzPool<Word>), "a");
  Log::D("AdSDK", "{0} tries in {1:F1} s", 3, 0.25);
  Log::I(&word, nullptr);
  Log::W(nullptr, "{1}", word);
  Log::E(std::runtime_error("hidden"), word);
  EXPECT_THAT(phone.Take(),
              ElementsAre(R"(Log.v("[Lexivo-EzPool<Word>] ","a"))", R"(Log.d("[Lexivo-AdSDK] ","3 tries in 0.3 s"))",
                          R"(Log.i("[Lexivo-Word] ","[Lexivo-Word] "))", R"(Log.w("[Lexivo-null] ","{1}"))",
                          R"(Log.e("[Lexivo-runtime_error] ","LOVE"))"));
}

TEST_F(Logging, ALineBelowTheLevelIsNotEvenBuilt) {
  const Word word;
  Log::setLogLevel(Log::LogLevel::Assert);
  // The line lies below the level Assert. Formatting it first and dropping it afterwards would
  // already have read the word once.
  Log::E(7, "{0}", word);
  EXPECT_EQ(word.timesRead, 0);

  Log::setLogLevel(Log::LogLevel::Error);
  // Sends the line to the engine's own log instead of the phone, which is why the record of the
  // bridge is still empty at the end.
  Log::setLogEngineStack(true);
  Log::E(7, "{0}", word);
  EXPECT_THAT(TakeErrors(), ElementsAre("[Lexivo-7]  LOVE"));
  EXPECT_THAT(phone.Take(), IsEmpty());
}

using Collections = Logging;

TEST_F(Collections, ListsChangeOnlyWithinTheirBounds) {
  using namespace ListExtension;
  Ints list = {1, 2, 3, 4};
  // Index 4 is just past the end, so the inner call leaves the list alone and returns it for the
  // outer one, which gives 2, 1, 3, 4. KeepItemInIndex then exchanges the 4 with the item at index
  // 0.
  Swap(Swap(&list, 0, 4), 0, 1);
  KeepItemInIndex(&list, 4, 0);
  EXPECT_THAT(list, ElementsAre(4, 1, 3, 2));
  // Nine items are asked for, but only those at indexes 0 and 3 are even, so just these two come
  // back.
  EXPECT_THAT(GetRandomItemIndex(&list, 9, [](int n) { return n % 2 == 0; }), ElementsAre(0, 3));
  EXPECT_EQ(GetRandomItemIndex(&list, 3).size(), 3);
  Shuffle(&list);
  EXPECT_THAT(list, testing::UnorderedElementsAre(1, 2, 3, 4));
  // Walking from the end lets the callback remove the last item at each step without disturbing
  // the indexes still to come. It leaves the list empty for the checks that follow.
  ForEachReverse(&list, [&](int index, int item) { EXPECT_EQ(RemoveLast(&list), item) << index; });
  Shuffle(&list, 3);
  // Nothing up to here was logged, not even the swap with an index out of range.
  EXPECT_THAT(phone.Take(), IsEmpty());

  EXPECT_FALSE(RemoveFirst(&list));
  EXPECT_FALSE(GetRandomItem(static_cast<Ints*>(nullptr)));
  EXPECT_THAT(phone.Take(), ElementsAre(HasSubstr("List is empty"), HasSubstr("List is null")));
}

TEST_F(Collections, ASubArrayMayEndAtTheLastElement) {
  const Ints array = {1, 2, 3};
  EXPECT_THAT(ArrayExtension::SubArray(&array, 1, 2), ElementsAre(2, 3));
  // Start plus length would overflow an int here, so the range check cannot rely on that sum. A
  // refused range is logged and gives back the whole array.
  EXPECT_EQ(ArrayExtension::SubArray(&array, 1, INT_MAX), array);
  EXPECT_THAT(phone.Take(), ElementsAre(HasSubstr("SubArray Error")));
}

TEST_F(Collections, PairsAreReadOnlyFromRowsThatHoldThem) {
  Ints seen;
  // The first number is the row width. Rows of three yield their first two values, 12 and 45, and
  // the rows of width 1 have no second value and are passed over.
  for (Array2D<int> table : {Array2D<int>{3, {1, 2, 3, 4, 5, 6}}, Array2D<int>{1, {7, 8}}}) {
    ArrayExtension::ForEachPair(&table, [&](int first, int second) { seen.push_back(first * 10 + second); });
  }
  EXPECT_THAT(seen, ElementsAre(12, 45));
}

TEST_F(Collections, DictionariesMergeAndPrint) {
  std::map<std::string, int> mine = {{"a", 1}};
  const std::map<std::string, int> theirs = {{"a", 5}, {"b", 2}};
  // By default a key that is already there keeps its value, so "a" stays 1. With true as the last
  // argument it takes the new one, 5.
  EXPECT_EQ(DictionaryExtension::ToCustomString(DictionaryExtension::AddRange(&mine, &theirs)), "{[a, 1],[b, 2]}");
  EXPECT_EQ(Lexivo::DictionaryExtension::ToCustomString(*DictionaryExtension::AddRange(&mine, &theirs, true)),
            "[a:5, b:2]");
}

}  // namespace
}  // namespace BaseFramework
