#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace ABTest {

// A configuration document: {"configVersion": 3, "data": {...}}.
struct ConfigEntity {
  static constexpr char LAST_APP_VERSION[] = "LAST_APP_VERSION";

  // Unreadable text gives version 0 and no data. The first document parsed after an install or an update counts as
  // version 0, which is how a cache from an older application loses to the shipped configuration.
  static ConfigEntity ParseData(std::string_view text);

  int configVersion = 0;
  std::shared_ptr<const nlohmann::json> data;
};

namespace EntityExtension {
inline const nlohmann::json* GetData(const ConfigEntity* entity) { return entity ? entity->data.get() : nullptr; }
}  // namespace EntityExtension

}  // namespace ABTest
