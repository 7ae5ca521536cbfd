/*
 * Reads a configuration document leniently, and resets its version once whenever the application's
 * version has changed.
 */
#include "services/abtest/config_entity.h"

#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/storage/prefs.h"
#include "services/abtest/ab_test_manager.h"
#include "services/json_text.h"

namespace ABTest {

using namespace Lexivo::JsonText;

ConfigEntity ConfigEntity::ParseData(std::string_view text) {
  ConfigEntity entity;
  // Leaves before the version check, so a missing cache does not use up the reset.
  if (text.empty()) return entity;
  try {
    const nlohmann::json document = ParseObject(text);
    entity.configVersion = IntOf(MemberAt(&document, "configVersion")).value_or(0);
    // Copied, because the parsed document ends with this block.
    if (const auto* data = ObjectAt(&document, "data")) entity.data = std::make_shared<nlohmann::json>(*data);
  } catch (const std::exception&) {
    ABTestManager::LogWarning("parse config error");
  }
  const std::string& appVersion = engine::Application::Options().version;
  if (engine::Prefs::GetString(LAST_APP_VERSION) != appVersion) {
    // Applies to unreadable text as well.
    entity.configVersion = 0;
    engine::Prefs::SetString(LAST_APP_VERSION, appVersion);
  }
  return entity;
}

}  // namespace ABTest
