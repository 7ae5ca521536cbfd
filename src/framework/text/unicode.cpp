/*
 * Converts between UTF-8, UTF-16, UTF-32 and the encodings of iconv. Apart from Recode, functions
 * that take UTF-8 pass it through Repair first, because the library's conversions throw on
 * malformed input. Case mapping and reversal then work on whole code points in UTF-32.
 */
#include "framework/text/unicode.h"

#include <iconv.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <locale>

namespace BaseFramework::Unicode {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsLead(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsTrail(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The classic locale knows the case of ASCII letters only.
const std::locale& CaseRules() {
  // Built once, on first use; the constructor throws std::runtime_error where the system has no
  // such locale.
  static const std::locale rules("C.UTF-8");
  return rules;
}

std::string MapCharacters(std::string_view text, wchar_t (*map)(wchar_t, const std::locale&)) {
  std::u32string characters = utf8::utf8to32(Repair(text));
  for (char32_t& c : characters) c = static_cast<char32_t>(map(static_cast<wchar_t>(c), CaseRules()));
  return utf8::utf32to8(characters);
}

}  // namespace

std::string Repair(std::string_view bytes) {
  if (utf8::is_valid(bytes.begin(), bytes.end())) return std::string(bytes);
  // The library throws on a sequence that the end of the text cuts short; a closing blank makes it merely malformed.
  std::string repaired = utf8::replace_invalid(std::string(bytes) + ' ');
  repaired.pop_back();
  return repaired;
}

std::u16string ToUtf16(std::string_view text) { return utf8::utf8to16(Repair(text)); }

std::string FromUtf16(std::u16string_view units) {
  std::u16string whole(units);
  for (size_t i = 0; i < whole.size(); ++i) {
    // A lead followed by a trail is one character, so both are skipped; a surrogate left alone is
    // replaced, as utf16to8 would throw on it.
    if (IsLead(whole[i]) && i + 1 < whole.size() && IsTrail(whole[i + 1])) {
      ++i;
    } else if (IsLead(whole[i]) || IsTrail(whole[i])) {
      whole[i] = kReplacement;
    }
  }
  return utf8::utf16to8(whole);
}

std::string ToUpper(std::string_view text) { return MapCharacters(text, std::toupper<wchar_t>); }
std::string ToLower(std::string_view text) { return MapCharacters(text, std::tolower<wchar_t>); }

std::string Reversed(std::string_view text) {
  std::u32string characters = utf8::utf8to32(Repair(text));
  std::ranges::reverse(characters);
  return utf8::utf32to8(characters);
}

std::string Recode(std::string text, const std::string& from, const std::string& to) {
  if (from == to) return text;
  const iconv_t converter = iconv_open(to.c_str(), from.c_str());
  // NOLINTNEXTLINE(performance-no-int-to-ptr): this is how iconv_open reports a failure.
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("cannot convert " + from + " to " + to);
  constexpr size_t kWidestCharacter = 4;
  // Four bytes of room for each input byte plus four spare: 3 bytes get 16.
  std::string recoded((text.size() + 1) * kWidestCharacter, 0);
  char* in = text.data();
  char* out = recoded.data();
  size_t inLeft = text.size();
  size_t outLeft = recoded.size();
  iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  // iconv stops at a sequence that it cannot convert or that is cut short, so input left over
  // means failure.
  if (inLeft > 0) throw std::runtime_error("the text cannot be converted from " + from + " to " + to);
  recoded.resize(recoded.size() - outLeft);
  return recoded;
}

}  // namespace BaseFramework::Unicode
