#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/abtest/ab_test_setting.h"
#include "services/abtest/remote_config_helper.h"

// Where configuration documents come from: the package, the cache file and the configuration service.
namespace ABTest::ConfigHelper {

// The cache when its version is higher; otherwise the shipped document, which then replaces the cache.
std::optional<std::string> LoadLocalConfig();
std::optional<std::string> LoadLocalCache();
std::optional<std::string> LoadLocalResText();
void SaveConfigToCache(std::string_view text);

// A valid answer replaces the cache, and its document goes to `successAction`.
void FetchRemoteConfig(const ABTestSetting& setting, const TextAction& successAction, const TextAction& failedAction);
std::string GetRequestUrl(const ABTestSetting& setting);
engine::Http::Fields GetRequestHeader(const ABTestSetting& setting);
// The document in an answer of the form {"status": {"code": 0}, "data": document}; empty for any other answer.
std::string GetContentData(std::string_view text);
bool IsConfigValid(std::string_view text);

}  // namespace ABTest::ConfigHelper
