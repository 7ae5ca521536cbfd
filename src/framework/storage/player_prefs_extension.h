#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/prefs.h"
#include "framework/text/text_form.h"

// Lists and 64-bit integers as texts in the preferences. Items are joined without escaping, so one that holds the
// separator comes back as two. An absent or empty value is an empty list.

namespace BaseFramework::PlayerPrefsUtil {

inline constexpr char split = ',';

template <class List>
void SetStrings(std::string_view key, const List& datas, char separator = split) {
  std::string joined;
  for (const auto& item : datas) joined += ToText(item) + separator;
  if (!joined.empty()) joined.pop_back();
  engine::Prefs::SetString(key, joined);
}
std::vector<std::string> GetStrings(std::string_view key);
// An item that is no integer is logged as an error and left out.
std::vector<int> GetInts(std::string_view key, char separator = split);

void SetLong(std::string_view key, std::int64_t value);
// Throws std::invalid_argument when the key holds no number.
std::int64_t GetLong(std::string_view key);

}  // namespace BaseFramework::PlayerPrefsUtil

namespace Lexivo::PlayerPrefsExtension {

using BaseFramework::PlayerPrefsUtil::GetStrings;
using BaseFramework::PlayerPrefsUtil::SetLong;

void SetStrings(std::string_view key, const std::vector<std::string>& datas);
void SetInts(std::string_view key, const std::vector<int>& datas);
// An item that is no integer gives an error line on the console and is left out.
std::vector<int> GetInts(std::string_view key);
// 0 when the key holds no number.
std::int64_t GetLong(std::string_view key);

}  // namespace Lexivo::PlayerPrefsExtension
