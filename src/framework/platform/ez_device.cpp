/*
 * Answers small questions about the device and sends small requests through the engine's
 * application, HTTP, settings and screen services, plus one Java call for quitting on Android.
 * Nothing is kept here between calls.
 */
#include "framework/platform/ez_device.h"

#include <cmath>

#include "engine/app/application.h"
#include "engine/bridge/bridge.h"
#include "engine/core/screen.h"
#include "engine/net/http.h"
#include "engine/storage/settings.h"
#include "framework/platform/android_native.h"
#include "framework/prelude.h"
#include "framework/time/ez_date.h"

namespace Lexivo {

void EzQuit::Quit() {
  if (!Bridge::IsAndroid()) return Application::Quit();
  Bridge::CallStatic(BaseFramework::AndroidNative::MainActivityName(), "quit");
}

void EzRate::RateGame() { Application::OpenUrl("market://details?id=" + Application::Options().identifier); }

void EzRate::Feedback(std::string_view text, int star, std::string_view levelName) {
  const LaunchOptions& app = Application::Options();
  // The level name has no field of its own: "Too hard" on "L12" is sent as "Too hard --- L12".
  Http::PostForm(Settings::GetString("hosts.feedback") + "/feedback",
                 {{"app", app.identifier},
                  {"feedback", fmt::format("{} --- {}", text, levelName)},
                  {"star", std::to_string(star)},
                  {"version", app.version},
                  {"today", EzDate::GetDateString(Clock::Now(), "yyyyMMdd")},
                  {"device_brand", app.deviceModel}});
}

bool EzDevice::IsTabletDevice() {
  constexpr float kTabletInches = 7;
  const float dpi = Settings::GetFloat("screen.dpi");
  // The diagonal in pixels divided by dpi: 1200 x 1920 at 320 dpi is about 7.1 inches, a tablet. A
  // dpi of 0 or less gives false and avoids the division.
  return dpi > 0 && std::hypot(Screen::Size().x, Screen::Size().y) / dpi >= kTabletInches;
}

bool EzNetwork::IsNetworkAvailable() { return Http::GetReachability() != Http::Reachability::kNone; }

bool EzNetwork::IsWifiContect() { return Http::GetReachability() == Http::Reachability::kLocalNetwork; }

}  // namespace Lexivo
