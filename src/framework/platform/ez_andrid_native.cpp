/*
 * Reaches Android over the bridge for two jobs. Service and utility calls go to classes whose
 * names are the application identifier plus a suffix, mostly with the current activity as first
 * argument. Sharing fills one ACTION_SEND intent with a type and extras, wraps it in a chooser and
 * starts that from the activity.
 */
#include "framework/platform/ez_andrid_native.h"

#include "engine/app/application.h"
#include "engine/bridge/bridge.h"
#include "framework/prelude.h"

namespace Lexivo::EzAndridNative {
namespace {

using Bridge::Value;

constexpr char kService[] = ".FloatWindowService";
constexpr char kUtil[] = ".Util";
constexpr std::string_view kIntent = "android.content.Intent";

Value Activity() { return Bridge::GetStatic(Bridge::kPlayerClass, "currentActivity"); }

// An identifier of "com.example.word" and the suffix ".Util" give "com.example.word.Util", so the
// Java classes must lie in the package of that name.
std::string OwnClass(const char* suffix) { return Application::Options().identifier + suffix; }

// Null off Android.
template <class... Arguments>
Value CallWithActivity(const char* classSuffix, std::string_view method, Arguments... arguments) {
  if (!Bridge::IsAndroid()) return {};
  return Bridge::CallStatic(OwnClass(classSuffix), method, Activity(), arguments...);
}

Value NewSendIntent() {
  Value intent = Bridge::New(kIntent);
  intent.Call("setAction", Bridge::GetStatic(kIntent, "ACTION_SEND"));
  return intent;
}

// `field` names a constant of Intent, not the key itself: "EXTRA_TEXT" is looked up first, and its
// value becomes the key.
void PutExtra(const Value& intent, std::string_view field, const Value& value) {
  intent.Call("putExtra", Bridge::GetStatic(kIntent, field), value);
}

void PutHeadings(const Value& intent, std::string_view subject, std::string_view title) {
  if (!subject.empty()) PutExtra(intent, "EXTRA_SUBJECT", subject);
  if (!title.empty()) PutExtra(intent, "EXTRA_TITLE", title);
}

void StartChooser(const Value& intent, std::string_view description) {
  // This key goes in literally, while PutExtra would look it up as a constant of Intent.
  intent.Call("putExtra", "Kdescription", description);
  const Value chooser = Bridge::CallStatic(kIntent, "createChooser", intent, "ShareTo");
  Activity().Call("startActivity", chooser);
}

}  // namespace

int GetNotificationCloseCount() {
  // Tested here because the answer off Android must be -1, to differ from a count of 0.
  return Bridge::IsAndroid() ? CallWithActivity(kService, "getCloseNotificationCount").AsInt() : -1;
}

void SetNotificationText(std::string_view text) { CallWithActivity(kService, "setNotificationText", text); }
void CloseCurrentFloat() { CallWithActivity(kService, "closeFloat"); }
void CancelAlarm() { CallWithActivity(kService, "cancelAlarm"); }

void SetNotificationAlarm(int hourOfDay, int minutes, std::int64_t intervalTime) {
  CallWithActivity(kService, "setAlarm", hourOfDay, minutes, intervalTime);
}

void SetDebugEnable(bool enable) {
  // Passes no activity, so it can't go through CallWithActivity and needs its own platform test.
  if (Bridge::IsAndroid()) Bridge::CallStatic(OwnClass(kService), "setDebugEnable", enable);
}

bool IsGooglePlayServicesAvailable() { return CallWithActivity(kUtil, "isGooglePlayServicesAvailable").AsBool(); }

void InitFirebase() {
  // Covers the second call, which goes to the bridge directly.
  if (!Bridge::IsAndroid()) return;
  CallWithActivity(kUtil, "initFirebase");
  Bridge::CallStatic(OwnClass(kUtil), "initFirebaseMessage", true);
}

void ShareImage(std::string_view imagePath, std::string_view text, std::string_view subject, std::string_view title) {
  const Value intent = NewSendIntent();
  const Value file = Bridge::New("java.io.File", imagePath);
  if (!file.Call("exists").AsBool()) return Console::Info("Cannot find share image file: {}", imagePath);
  const Value uri = Bridge::CallStatic("android.net.Uri", "fromFile", file);
  intent.Call("setType", "image/*");
  PutExtra(intent, "EXTRA_STREAM", uri);
  PutHeadings(intent, subject, title);
  if (!text.empty()) PutExtra(intent, "EXTRA_TEXT", text);
  StartChooser(intent, text);
}

void ShareText(std::string_view text, std::string_view url, std::string_view subject, std::string_view title) {
  // No separator is added: "Score 5" and "abc" become "Score 5abc", so a caller who wants a space
  // ends `text` with it.
  const std::string shared = std::string(text).append(url);
  const Value intent = NewSendIntent();
  intent.Call("setType", "text/plain");
  PutHeadings(intent, subject, title);
  PutExtra(intent, "EXTRA_TEXT", shared);
  StartChooser(intent, shared);
}

}  // namespace Lexivo::EzAndridNative
