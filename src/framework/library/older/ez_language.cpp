/*
 * Turns the device's language into one of a fixed set of two-letter codes and logs the result. The
 * device code is upper-cased, mapped through an alias table, then checked against the known codes,
 * with "EN" for what remains.
 */
#include "framework/library/older/ez_language.h"

#include <algorithm>

#include "engine/core/console.h"
#include "framework/platform/android_native.h"
#include "framework/text/unicode.h"

namespace Lexivo::EzLanguage {
namespace {

using namespace BaseFramework;

constexpr std::string_view kCodes[] = {"AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL",
                                       "EN", "ET", "FO", "FI", "FR", "DE", "EL", "IW", "HU", "IS",
                                       "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL", "PT", "RO",
                                       "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI"};

// Where the device's code differs from ours.
constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
    {"BE", "BY"}, {"HE", "IW"}, {"ID", "IN"}, {"NB", "NO"}, {"NN", "NO"}, {"SR", "SH"}, {"HR", "SH"}, {"BS", "SH"}};

std::string Code() {
  std::string code = Unicode::ToUpper(LocalUtil::GetLanguage("en"));
  // One pass is enough, because no replacement code is itself listed as a device code. "he"
  // becomes "HE" and then "IW".
  for (const auto& [device, ours] : kAliases) {
    if (code == device) code = ours;
  }
  // With a country, Chinese is the simplified or the traditional kind, and neither has a code.
  const bool isKindOfChinese = code == "ZH" && !LocalUtil::GetCountry("").empty();
  // The check comes after the aliases, so "BE" passes as "BY" although it is not in kCodes itself.
  // "ZH" survives only when the device reports no country; otherwise the answer is "EN".
  return std::ranges::count(kCodes, code) > 0 && !isKindOfChinese ? code : "EN";
}

}  // namespace

std::string LocalLanguage() {
  std::string code = Code();
  engine::Console::Info("EzLanguage local language:{}", code);
  return code;
}

}  // namespace Lexivo::EzLanguage
