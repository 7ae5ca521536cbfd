/*
 * Works out the request's address and the application's identity at each call, so a setting stores
 * only what the caller overrides.
 */
#include "services/abtest/ab_test_setting.h"

#include "engine/app/application.h"
#include "engine/storage/settings.h"

namespace ABTest {
namespace {

std::string Endpoint(std::string_view hostSetting) {
  return engine::Settings::GetString(hostSetting) + "/corvane/v3/abtest/getConfig";
}

}  // namespace

std::string ABTestSetting::remoteConfigPathRelease() { return Endpoint("hosts.configuration"); }

std::string ABTestSetting::remoteConfigPathDebug() { return Endpoint("hosts.configurationTest"); }

std::string ABTestSetting::appVersion() const {
  // Empty means not given, which is also the default in ABTestManager::Init, so callers can simply
  // leave the version out.
  return givenAppVersion.empty() ? engine::Application::Options().version : givenAppVersion;
}

std::string ABTestSetting::appPackageName() const {
  return givenAppPackageName.empty() ? engine::Application::Options().identifier : givenAppPackageName;
}

}  // namespace ABTest
