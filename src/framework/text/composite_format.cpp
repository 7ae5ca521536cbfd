#include "framework/text/composite_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "framework/text/unicode.h"

namespace BaseFramework::CompositeFormat {
namespace {

using Integer = Argument::Integer;
using Real = Argument::Real;
using Text = std::optional<std::string>;

// Items and alignments beyond these are refused, as the numbers in them would be.
constexpr int kMostDigits = 6;
constexpr int kMostPrecision = 99;
// Enough for the exact decimal expansion of any double.
constexpr int kExactDigits = 767;
// Digits beyond the rounding place that fmt is asked for. One would do; more send fewer values to the exact expansion.
constexpr int kSpareDigits = 3;

// A number as 0.digits times ten to the exponent, without leading or trailing zeros; zero has no digits.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;

  bool IsZero() const { return digits.empty(); }
};

void Trim(Decimal& number) {
  const size_t first = number.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    number = {};
    return;
  }
  number.digits.erase(0, first);
  number.exponent -= static_cast<int>(first);
  number.digits.erase(number.digits.find_last_not_of('0') + 1);
}

// Reads what fmt writes for a non-negative number: "120", "0.25", "1.5e-07".
Decimal Parse(std::string_view text, bool negative) {
  Decimal number{.negative = negative};
  size_t i = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) number.digits += text[i];
  number.exponent = static_cast<int>(number.digits.size());
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) number.digits += text[i];
  }
  if (i < text.size() && text[i] == 'e') number.exponent += std::stoi(std::string(text.substr(i + 1)));
  Trim(number);
  return number;
}

// The value to `significant` digits, rounded to the nearest; fmt takes an exact half to the even digit.
Decimal Nearest(const Real& real, int significant) {
  return Parse(fmt::format("{:.{}e}", std::abs(real.value), significant - 1), real.value < 0);
}
Decimal Exact(const Integer& integer) { return Parse(std::to_string(integer.magnitude), integer.negative); }
Decimal Exact(const Real& real) { return Nearest(real, kExactDigits + 1); }
// The fewest digits that read back as the same value.
Decimal Shortest(const Real& real) {
  const std::string text = real.single ? fmt::format("{}", std::abs(static_cast<float>(real.value)))
                                       : fmt::format("{}", std::abs(real.value));
  return Parse(text, real.value < 0);
}

// Keeps `kept` significant digits, rounding half away from zero. A rounded zero loses its sign.
Decimal Round(Decimal number, int kept) {
  if (kept >= static_cast<int>(number.digits.size())) return number;
  if (kept < 0) return {};
  const bool up = number.digits[kept] >= '5';
  number.digits.resize(kept);
  if (up) {
    int i = kept - 1;
    for (; i >= 0 && number.digits[i] == '9'; --i) number.digits[i] = '0';
    if (i >= 0) {
      ++number.digits[i];
    } else {
      number.digits.insert(0, "1");
      ++number.exponent;
    }
  }
  const bool negative = number.negative;
  Trim(number);
  number.negative = negative && !number.IsZero();
  return number;
}

// Where a number is rounded: after a count of significant digits, or a count of digits after the point (before it,
// when negative).
struct Place {
  bool significant;
  int digits;

  // How many significant digits stay of a number with this exponent.
  int KeptOf(int exponent) const { return significant ? digits : exponent + digits; }
};
Place Significant(int digits) { return {true, digits}; }
Place Fraction(int digits) { return {false, digits}; }

Decimal Round(const Decimal& number, Place place) { return Round(number, place.KeptOf(number.exponent)); }

// An exponent that the value's own, as 0.digits times ten to it, does not exceed and passes by one at most: the power
// of two that frexp gives lies above the value, and within twice it.
int ExponentAbove(double value) {
  int binary = 0;
  std::frexp(value, &binary);
  return static_cast<int>(std::floor(binary * std::log10(2.0))) + 1;
}

// Which digits a real number is rounded from: a few beyond those it keeps, or all of them.
enum class Expansion { kPartial, kExact };

Decimal Rounded(const Integer& integer, Place place, Expansion /*expansion*/) { return Round(Exact(integer), place); }

// fmt rounds correctly to the nearest, and only a value exactly halfway goes another way than ours, to the even
// digit. So it is asked for a few digits beyond those kept, and they tell which way the value goes, unless they are a
// five and zeros: then it lies halfway or so near that only its exact expansion tells.
Decimal Rounded(const Real& real, Place place, Expansion expansion) {
  if (expansion == Expansion::kPartial) {
    const int asked = place.KeptOf(ExponentAbove(std::abs(real.value))) + kSpareDigits;
    const Decimal near = Nearest(real, std::max(asked, 1));
    const int kept = place.KeptOf(near.exponent);
    const bool maybeHalf = static_cast<int>(near.digits.size()) == kept + 1 && near.digits.back() == '5';
    if (!maybeHalf) return Round(near, kept);
  }
  return Round(Exact(real), place);
}

// The number times ten to the `power`.
Decimal Scaled(Decimal number, int power) {
  if (!number.IsZero()) number.exponent += power;
  return number;
}

// The digit `position` places after the decimal point (before it, for a negative position).
char DigitAt(const Decimal& number, int position) {
  const int index = number.exponent + position;
  return index >= 0 && index < static_cast<int>(number.digits.size()) ? number.digits[index] : '0';
}

std::string IntegerDigits(const Decimal& number, int least) {
  std::string digits;
  for (int position = -std::max(number.exponent, least); position < 0; ++position) digits += DigitAt(number, position);
  return digits;
}

std::string FractionDigits(const Decimal& number, int count) {
  std::string digits;
  for (int position = 0; position < count; ++position) digits += DigitAt(number, position);
  return digits;
}

std::string Grouped(std::string digits) {
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

std::string Signed(const Decimal& number, std::string text) { return number.negative ? "-" + text : text; }

// The writers below take a number already rounded to the digits they show.
std::string Fixed(const Decimal& number, int fractionDigits, bool grouped) {
  std::string integer = IntegerDigits(number, 1);
  std::string text = grouped ? Grouped(std::move(integer)) : std::move(integer);
  if (fractionDigits > 0) text += "." + FractionDigits(number, fractionDigits);
  return Signed(number, text);
}

std::string Exponent(int exponent, char letter, int leastDigits) {
  return fmt::format("{}{}{:0{}}", letter, exponent < 0 ? '-' : '+', std::abs(exponent), leastDigits);
}

std::string Scientific(const Decimal& number, int fractionDigits, char letter) {
  const int exponent = number.IsZero() ? 0 : number.exponent - 1;
  std::string text(1, DigitAt(number, -number.exponent));
  if (fractionDigits > 0) text += "." + FractionDigits(Decimal{false, number.digits, 1}, fractionDigits);
  return Signed(number, text + Exponent(exponent, letter, 3));
}

// As short as the digits allow: positional, unless the exponent reaches `longest` or lies at -5 or below.
std::string General(const Decimal& number, int longest, char letter) {
  if (number.IsZero()) return "0";
  const int exponent = number.exponent - 1;
  const int fraction = static_cast<int>(number.digits.size()) - number.exponent;
  if (exponent >= longest || exponent <= -5) {
    std::string text = number.digits.substr(0, 1);
    if (number.digits.size() > 1) text += "." + number.digits.substr(1);
    return Signed(number, text + Exponent(exponent, letter, 2));
  }
  std::string text = IntegerDigits(number, 1);
  if (fraction > 0) text += "." + FractionDigits(number, fraction);
  return Signed(number, text);
}

// The digits of a number in its default form, and the exponent from which it is written in the scientific one.
struct Plain {
  Decimal digits;
  int longest;
};
Plain DefaultForm(const Integer& integer) { return {Exact(integer), std::numeric_limits<int>::max()}; }
Plain DefaultForm(const Real& real) { return {Shortest(real), real.single ? 7 : 15}; }

Text Hexadecimal(const Integer& integer, bool upper, int precision) {
  std::uint64_t bits = integer.magnitude;
  if (integer.negative) {
    bits = 0 - bits;
    if (integer.bytes < 8) bits &= (std::uint64_t{1} << (8 * integer.bytes)) - 1;
  }
  return upper ? fmt::format("{:0{}X}", bits, precision) : fmt::format("{:0{}x}", bits, precision);
}

// "F2", "x8", "G": a letter and up to two digits. None for a custom pattern.
struct Standard {
  char letter;
  std::optional<int> precision;
};
std::optional<Standard> ReadStandard(std::string_view format) {
  if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0])) || format.size() > 3) return std::nullopt;
  const std::string_view digits = format.substr(1);
  if (!std::ranges::all_of(digits, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    return std::nullopt;
  }
  return Standard{format[0], digits.empty() ? std::nullopt : std::optional(std::stoi(std::string(digits)))};
}

template <class Number>
Text ApplyStandard(const Number& number, Standard standard, Expansion expansion) {
  constexpr bool integral = std::is_same_v<Number, Integer>;
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(standard.letter)));
  const int precision = standard.precision.value_or(-1);
  if constexpr (integral) {
    if (upper == 'D') return Signed(Exact(number), fmt::format("{:0{}}", number.magnitude, std::max(precision, 0)));
    if (upper == 'X') return Hexadecimal(number, standard.letter == 'X', std::max(precision, 0));
  } else if (!std::isfinite(number.value)) {
    if (std::string_view("FNEGP").find(upper) == std::string_view::npos) return std::nullopt;
    return std::isnan(number.value) ? "NaN" : number.value < 0 ? "-Infinity" : "Infinity";
  }
  const auto rounded = [&](Place place) { return Rounded(number, place, expansion); };
  const int fraction = precision < 0 ? 2 : precision;
  switch (upper) {
    case 'F':
      return Fixed(rounded(Fraction(fraction)), fraction, false);
    case 'N':
      return Fixed(rounded(Fraction(fraction)), fraction, true);
    case 'P':
      return Fixed(Scaled(rounded(Fraction(fraction + 2)), 2), fraction, true) + " %";
    case 'E': {
      const int digits = precision < 0 ? 6 : precision;
      return Scientific(rounded(Significant(digits + 1)), digits, standard.letter);
    }
    case 'G': {
      const char letter = standard.letter == 'g' ? 'e' : 'E';
      if (precision <= 0) {
        const Plain plain = DefaultForm(number);
        return General(plain.digits, plain.longest, letter);
      }
      return General(rounded(Significant(precision)), precision, letter);
    }
    default:
      return std::nullopt;
  }
}

// A pattern of "0" (a digit always written), "#" (a digit written when it counts), "." (the first is the decimal
// point, any other is ignored) and ",": between digits of the integer part it groups them by thousands, and each one
// that ends the integer part divides the number by a thousand.
struct Pattern {
  bool grouped;
  int thousands;  // Powers of a thousand that the number is divided by.
  int leastInteger, leastFraction, mostFraction;
};

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

std::optional<Pattern> ReadPattern(std::string_view pattern) {
  if (!std::ranges::all_of(pattern, [](char c) { return IsPlaceholder(c) || c == '.' || c == ','; }) ||
      std::ranges::none_of(pattern, IsPlaceholder)) {
    return std::nullopt;
  }
  const std::string_view integer = pattern.substr(0, pattern.find('.'));
  std::string fraction(pattern.substr(std::min(integer.size() + 1, pattern.size())));
  std::erase_if(fraction, [](char c) { return !IsPlaceholder(c); });
  const size_t first = integer.find_first_of("0#"), last = integer.find_last_of("0#"), zero = integer.find('0');
  const std::string_view digits = first == std::string_view::npos ? "" : integer.substr(first, last - first + 1);
  return Pattern{.grouped = digits.find(',') != std::string_view::npos,
                 .thousands = static_cast<int>(integer.size() - (last == std::string_view::npos ? 0 : last + 1)),
                 .leastInteger = zero == std::string_view::npos
                                     ? 0
                                     : static_cast<int>(std::ranges::count_if(integer.substr(zero), IsPlaceholder)),
                 .leastFraction = static_cast<int>(fraction.find_last_of('0') + 1),
                 .mostFraction = static_cast<int>(fraction.size())};
}

template <class Number>
Text ApplyPattern(const Number& value, std::string_view text, Expansion expansion) {
  const auto pattern = ReadPattern(text);
  if (!pattern) return std::nullopt;
  const int divided = 3 * pattern->thousands;
  const Decimal number = Scaled(Rounded(value, Fraction(pattern->mostFraction - divided), expansion), -divided);
  std::string integer = IntegerDigits(number, pattern->leastInteger);
  std::string written = pattern->grouped ? Grouped(std::move(integer)) : std::move(integer);
  std::string decimals = FractionDigits(number, pattern->mostFraction);
  while (static_cast<int>(decimals.size()) > pattern->leastFraction && decimals.back() == '0') decimals.pop_back();
  if (!decimals.empty()) written += "." + decimals;
  return Signed(number, written);
}

struct ApplyFormat {
  std::string_view format;
  Expansion expansion;

  Text operator()(const std::string& text) const { return format.empty() ? Text(text) : std::nullopt; }
  template <class Number>
  Text operator()(const Number& number) const {
    if (format.empty()) return ApplyStandard(number, {'G', std::nullopt}, expansion);
    if (const auto standard = ReadStandard(format)) return ApplyStandard(number, *standard, expansion);
    if constexpr (std::is_same_v<Number, Real>) {
      if (!std::isfinite(number.value)) return ApplyStandard(number, {'G', std::nullopt}, expansion);
    }
    return ApplyPattern(number, format, expansion);
  }
};

// Reads the items of a composite format from left to right.
class Reader {
 public:
  Reader(std::string_view format, std::span<const Argument> args, Expansion expansion)
      : text_(format), args_(args), expansion_(expansion) {}

  Text Fill() {
    std::string filled;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      const bool brace = c == '{' || c == '}';
      // A doubled brace stands for itself; a lone "}" ends nothing.
      if (brace && !Take(c)) {
        const Text item = c == '{' ? Item() : std::nullopt;
        if (!item) return std::nullopt;
        filled += *item;
      } else {
        filled += c;
      }
    }
    return filled;
  }

 private:
  bool Take(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  void SkipBlanks() {
    while (Take(' ')) {
    }
  }
  std::optional<int> Number() {
    const size_t start = at_;
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
    if (at_ == start || at_ - start > kMostDigits) return std::nullopt;
    return std::stoi(std::string(text_.substr(start, at_ - start)));
  }

  // After the "{": "index[,alignment][:format]}".
  Text Item() {
    const auto index = Number();
    if (!index || *index >= static_cast<int>(args_.size())) return std::nullopt;
    SkipBlanks();
    int alignment = 0;
    if (Take(',')) {
      SkipBlanks();
      const bool left = Take('-');
      const auto width = Number();
      if (!width) return std::nullopt;
      alignment = left ? -*width : *width;
      SkipBlanks();
    }
    std::string_view format;
    if (Take(':')) {
      const size_t end = text_.find_first_of("{}", at_);
      if (end == std::string_view::npos || text_[end] == '{') return std::nullopt;
      format = text_.substr(at_, end - at_);
      at_ = end;
    }
    if (!Take('}')) return std::nullopt;
    const Text value = std::visit(ApplyFormat{format, expansion_}, args_[*index].value());
    if (!value) return std::nullopt;
    return Aligned(*value, alignment);
  }

  static std::string Aligned(const std::string& value, int alignment) {
    if (alignment == 0) return value;
    const int length = static_cast<int>(Unicode::ToUtf16(value).size());
    const std::string padding(std::max(std::abs(alignment) - length, 0), ' ');
    return alignment > 0 ? padding + value : value + padding;
  }

  std::string_view text_;
  std::span<const Argument> args_;
  Expansion expansion_;
  size_t at_ = 0;
};

}  // namespace

std::optional<std::string> Fill(std::string_view format, std::span<const Argument> args) {
  return Reader(format, args, Expansion::kPartial).Fill();
}

std::optional<std::string> FillFromExactDigits(std::string_view format, std::span<const Argument> args) {
  return Reader(format, args, Expansion::kExact).Fill();
}

}  // namespace BaseFramework::CompositeFormat
