#include "framework/library/ui/localization.h"

#include "engine/ui/label.h"
#include "framework/log/log.h"
#include "framework/text/parsing.h"
#include "framework/text/regex.h"
#include "framework/text/unicode.h"

namespace BaseFramework {
namespace {

constexpr std::string_view kValuePattern = R"re(\s*(?:"(?<quoted>[^"]*(""[^"]*)*)"\s*|(?<plain>[^,]*))(?:,|$))re";

std::vector<std::string> NonEmptyValues(const Regex& pattern, std::string_view line) {
  std::vector<std::string> values;
  for (const Regex::Groups& match : pattern.Matches(line)) {
    std::string value = match.at("quoted") + match.at("plain");
    if (!value.empty()) values.push_back(std::move(value));
  }
  return values;
}

}  // namespace

void Localization::Init(std::string_view textConfig, std::string lang) {
  defaultLanguage = std::move(lang);
  const Regex pattern(kValuePattern);
  int lineNumber = 0;
  try {
    for (const std::string_view line : Split(textConfig, "\r\n")) {
      if (line.empty()) continue;
      const auto values = NonEmptyValues(pattern, line);
      ++lineNumber == 1 ? ReadHeader(values) : ReadTexts(values, lineNumber);
    }
  } catch (const std::invalid_argument& fault) {
    Log::E(this, "config parse error! {0}", fault.what());
  }
}

std::string Localization::GetText(const std::string& key, const std::optional<std::string>& language,
                                  std::string defaultValue) const {
  const auto texts = localizationText_.find(key);
  if (texts == localizationText_.end()) return defaultValue;
  const auto text = texts->second.find(Unicode::ToLower(language.value_or(defaultLanguage)));
  return text == texts->second.end() ? defaultValue : text->second;
}

void Localization::ReadHeader(const std::vector<std::string>& values) {
  if (values.size() < 2) throw std::invalid_argument("localization language not define!");
  languages_.assign(values.begin() + 1, values.end());
  for (std::string& language : languages_) language = Unicode::ToLower(language);
}

void Localization::ReadTexts(const std::vector<std::string>& values, int lineNumber) {
  if (values.size() <= languages_.size()) {
    throw std::invalid_argument(fmt::format("localization config text error at line:{}", lineNumber));
  }
  const auto [texts, isNew] = localizationText_.try_emplace(values.front());
  if (!isNew) throw std::invalid_argument("duplicate key:" + values.front());
  for (size_t column = 0; column < languages_.size(); ++column)
    texts->second.emplace(languages_[column], values[column + 1]);
}

void LocalizotionText::WhenCreated() {
  const Localization* table = Localization::instance();
  if (table && !key.empty()) Ref(node().Get<Label>())->setText(table->GetText(key));
}

}  // namespace BaseFramework
