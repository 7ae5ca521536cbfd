#include "host/phone/app_classes.h"

#include <utility>

#include "engine/core/background.h"
#include "engine/core/static.h"
#include "engine/storage/json.h"
#include "host/prelude.h"
#include "host/saved_state.h"

namespace host {
namespace {

using nlohmann::json;

constexpr char kReminderFile[] = "reminder";
constexpr char kCloseCount[] = "closeCount";

// Only the phone's own reminder window counts the reminders closed, so the count is read once, at launch.
Static<int> closeCount;

int ReadCloseCount() {
  int count = 0;
  JsonReader(LoadState(kReminderFile)).Read(kCloseCount, count);
  return count;
}

// The phone keeps the reminder in a process of its own. Here its file is changed on another thread, one change after
// the other, so that no frame waits for the disk; shutdown waits for the last.
void Remember(const char* key, json value) {
  Background::Queue([key, value = std::move(value)] {
    json reminder = LoadState(kReminderFile);
    if (reminder[key] == value) return;
    reminder[key] = value;
    reminder.emplace(kCloseCount, 0);
    SaveState(kReminderFile, reminder);
  });
}

void SetAlarm(const Args& args) {
  Remember("alarm", {{"hour", args[1].AsInt()}, {"minute", args[2].AsInt()}, {"intervalMillis", args[3].AsLong()}});
}

void DefineOwn(std::string_view name, Bridge::Methods methods) {
  Bridge::Define(fmt::format("{}.{}", Application::Options().identifier, name), {.methods = std::move(methods)});
}

}  // namespace

void DefineAppClasses() {
  *closeCount = ReadCloseCount();
  DefineOwn(Bridge::kPlayerActivityName, {{"quit", [](const Args&) { Application::Quit(); }}});
  DefineOwn("Util", {{"isGooglePlayServicesAvailable", [](const Args&) { return false; }},
                     {"initFirebase", &Ignore},
                     {"initFirebaseMessage", &Ignore}});
  DefineOwn("FloatWindowService",
            {{"getCloseNotificationCount", [](const Args&) { return *closeCount; }},
             {"setNotificationText", [](const Args& args) { Remember("text", args[1].AsString()); }},
             {"setAlarm", &SetAlarm},
             {"cancelAlarm", [](const Args&) { Remember("alarm", nullptr); }},
             {"closeFloat", &Ignore},
             {"setDebugEnable", &Ignore}});
}

}  // namespace host
