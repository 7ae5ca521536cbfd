#include "framework/storage/player_prefs_extension.h"

#include "engine/core/console.h"
#include "framework/log/log.h"
#include "framework/text/parsing.h"

namespace {

std::vector<std::string> ReadItems(std::string_view key, char separator) {
  const std::string stored = engine::Prefs::GetString(key);
  if (stored.empty()) return {};
  const auto items = BaseFramework::Split(stored, {&separator, 1});
  return {items.begin(), items.end()};
}

std::vector<int> ReadInts(std::string_view key, char separator, void (*report)(const std::string& line)) {
  std::vector<int> numbers;
  for (const std::string& item : ReadItems(key, separator)) {
    try {
      numbers.push_back(BaseFramework::Parse<int>(item));
    } catch (const std::invalid_argument& error) {
      report(item + " can not parse to int, error:" + error.what());
    }
  }
  return numbers;
}

}  // namespace

namespace BaseFramework::PlayerPrefsUtil {

std::vector<std::string> GetStrings(std::string_view key) { return ReadItems(key, split); }

std::vector<int> GetInts(std::string_view key, char separator) {
  return ReadInts(key, separator, [](const std::string& line) { Log::E("PlayerPrefsUtil", line); });
}

void SetLong(std::string_view key, std::int64_t value) { engine::Prefs::SetString(key, std::to_string(value)); }

std::int64_t GetLong(std::string_view key) { return Parse<std::int64_t>(engine::Prefs::GetString(key)); }

}  // namespace BaseFramework::PlayerPrefsUtil

namespace Lexivo::PlayerPrefsExtension {

namespace Util = BaseFramework::PlayerPrefsUtil;

void SetStrings(std::string_view key, const std::vector<std::string>& datas) { Util::SetStrings(key, datas); }

void SetInts(std::string_view key, const std::vector<int>& datas) { Util::SetStrings(key, datas); }

std::vector<int> GetInts(std::string_view key) {
  return ReadInts(key, Util::split, [](const std::string& line) { engine::Console::Error("{}", line); });
}

std::int64_t GetLong(std::string_view key) {
  return BaseFramework::TryParse<std::int64_t>(engine::Prefs::GetString(key)).value_or(0);
}

}  // namespace Lexivo::PlayerPrefsExtension
