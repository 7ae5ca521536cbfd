/*
 * Works out the combo reward and brings up the services when the configuration is created. The
 * debug flag must be set by then, because the console, the log level, the A/B client and
 * attribution take it here.
 */
#include "game/manager/game_config.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/bridge/bridge.h"
#include "engine/storage/settings.h"
#include "framework/log/log.h"
#include "framework/platform/android_native.h"
#include "services/abtest/ab_test_manager.h"
#include "services/analytics/af_inited_log.h"
#include "services/analytics/apps_flyer_util.h"
#include "services/analytics/firebase_analytics_util.h"
#include "services/crash/firebase_crashlytics_util.h"

namespace Lexivo {

namespace Log = BaseFramework::Log;
namespace Attribution = BaseFramework::ThirdPlugin::Appsflyer::AppsFlyerUtil;

// Doubles from 1 and stops at 4: combos of 2, 3 and 4 give 1, 2 and 4, and a combo of 9 still
// gives 4.
int GameConfig::GetComboReward(int comboCount) { return comboCount < 2 ? 0 : 1 << std::min(comboCount - 2, 2); }

void GameConfig::WhenCreated() {
  Console::SetEnabled(debug);
  Log::setLogLevel(debug ? Log::LogLevel::Verbose : Log::LogLevel::Assert);
  BaseFramework::AndroidNative::Notification::Init(
      fmt::format("{}.{}", Application::Options().identifier, Bridge::kPlayerActivityName));
  GameSDK::Firebase::FirebaseAnalyticsUtil::Init();
  GameSDK::Firebase::FirebaseCrashlyticsUtil::Init();
  ABTest::ABTestManager::Init(debug, /*testGroupId=*/-1, /*configVersion=*/0);
  // Subscribed before Init, so that no conversion data can arrive ahead of its listener.
  Attribution::onDidReceiveConversionData().Subscribe(AFInitedLog::OnDidReceiveConversionData);
  Attribution::Init(Settings::GetString("keys.attribution"), "", debug, /*setUerId=*/true, /*enableIMEI=*/false);
}

}  // namespace Lexivo
