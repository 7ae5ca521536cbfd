#include "framework/platform/android_native.h"

#include <mutex>

#include "engine/app/application.h"
#include "engine/bridge/bridge.h"
#include "framework/prelude.h"
#include "framework/time/date_util.h"

namespace BaseFramework::AndroidNative {
namespace {

constexpr std::string_view kAssetBundleUtil = "com.veltaPlug.util.AssetBundleUtil";
constexpr std::string_view kLocaleUtil = "com.veltaPlug.util.LocaleUtil";
constexpr std::string_view kNotificationUtil = "com.veltaPlug.util.NotificationUtil";
constexpr int kReminderType = 1;

struct Activity {
  std::once_flag read;
  Bridge::Value value;
};
Static<Activity> activity;

std::int64_t TriggerTime(int addDay, int hour) {
  using namespace std::chrono;
  return DateUtil::CurrentTimeMillis(floor<days>(Clock::Now()) + days(addDay) + hours(hour), true);
}

std::int64_t Interval(int days) { return std::chrono::milliseconds(std::chrono::days(days)).count(); }

}  // namespace

Bridge::Value currentActivity() {
  std::call_once(activity->read, [] { activity->value = Bridge::GetStatic(Bridge::kPlayerClass, "currentActivity"); });
  return activity->value;
}

std::string MainActivityName() {
  return fmt::format("{}.{}", Application::Options().identifier, Bridge::kPlayerActivityName);
}

Bridge::Value ConvertDictToHashMap(const std::optional<Bridge::TextMap>& dict) {
  if (!dict) return {};
  Bridge::Value map = Bridge::New(Bridge::kMapClass);
  for (const auto& [key, value] : *dict) map.Call("put", key, value);
  return map;
}

std::optional<Bridge::Bytes> AssetBundleUtil::ReadAllBytes(std::string_view name) {
  if (name.empty()) return std::nullopt;
  const Bridge::Value bytes = Bridge::CallStatic(kAssetBundleUtil, "loadBytes", name);
  if (bytes.IsNull()) return std::nullopt;
  return bytes.AsBytes();
}

std::string Local::GetLanguage(std::string_view) { return Bridge::CallStatic(kLocaleUtil, "getLanguage").AsString(); }
std::string Local::GetCountry(std::string_view) { return Bridge::CallStatic(kLocaleUtil, "getCountry").AsString(); }

namespace Notification {

void Init(std::string_view playerActivityName) {
  Bridge::CallStatic(kNotificationUtil, "initContextInfo", currentActivity(), playerActivityName);
}

void Set(std::int64_t triggerAtMillis, int type, std::string_view title, std::string_view text) {
  Bridge::CallStatic(kNotificationUtil, "setNotification", triggerAtMillis, type, title, text);
}

void Set(std::int64_t triggerAtMillis, std::int64_t intervalMillis, int type, std::string_view title,
         std::string_view text) {
  Bridge::CallStatic(kNotificationUtil, "setNotificationRepeating", triggerAtMillis, intervalMillis, type, title, text);
}

void Set(std::int64_t triggerAtMillis, std::int64_t intervalMillis, int type, std::string_view title,
         std::string_view text, std::string_view loopKey, int loopIndex) {
  Bridge::CallStatic(kNotificationUtil, "setNotificationRepeating", triggerAtMillis, intervalMillis, type, title, text,
                     loopKey, loopIndex);
}

void Set(std::string_view message, int addDay, int hour) {
  Set(TriggerTime(addDay, hour), kReminderType, Application::Options().productName, message);
}

void Set(std::string_view message, int addDay, int intervalDay, int hour) {
  Set(TriggerTime(addDay, hour), Interval(intervalDay), kReminderType, Application::Options().productName, message);
}

void Set(std::string_view titles, std::string_view messages, int addDay, int intervalDay, int hour,
         std::string_view loopKey, int loopIndex) {
  Set(TriggerTime(addDay, hour), Interval(intervalDay), kReminderType, titles, messages, loopKey, loopIndex);
}

void Clean() { Bridge::CallStatic(kNotificationUtil, "cancelNotification"); }

}  // namespace Notification
}  // namespace BaseFramework::AndroidNative

namespace BaseFramework::LocalUtil {

std::string GetLanguage(std::string_view defaultLanguage) {
  const std::string language = AndroidNative::Local::GetLanguage(defaultLanguage);
  return language.empty() ? std::string(defaultLanguage) : language;
}

std::string GetCountry(std::string_view defaultCountry) {
  const std::string country = AndroidNative::Local::GetCountry(defaultCountry);
  return country.empty() ? std::string(defaultCountry) : country;
}

}  // namespace BaseFramework::LocalUtil
