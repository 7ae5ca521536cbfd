#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton/framework_singleton.h"

namespace BaseFramework {

// Texts by key and language, from a comma-separated table:
//
//   key,en,fr
//   hello,"Hello, you",Bonjour
class Localization : public Singleton<Localization> {
 public:
  // Adds to what was read before. The first fault is logged and ends the reading; the lines before it stay.
  void Init(std::string_view textConfig, std::string lang);
  // Without a language, in `defaultLanguage`.
  std::string GetText(const std::string& key, const std::optional<std::string>& language = {},
                      std::string defaultValue = {}) const;

  std::string defaultLanguage;

 private:
  void ReadHeader(const std::vector<std::string>& values);
  void ReadTexts(const std::vector<std::string>& values, int lineNumber);

  std::vector<std::string> languages_;
  // By key, then by language, so that a later table with other columns leaves these as they are.
  std::map<std::string, std::map<std::string, std::string>> localizationText_;
};

// Fills the Label on its node from the table when it is created.
class LocalizotionText : public Component {
 public:
  void WhenCreated() override;

  std::string key;
};

}  // namespace BaseFramework
