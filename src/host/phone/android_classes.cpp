/*
 * Imitates the few Android classes that the game uses for logging, sharing and running code on the
 * UI thread. Sharing is a chain: the game makes a File, gets an address for it, puts that or some
 * text into an Intent, wraps it in a chooser and starts it on the Activity. Here the address is a
 * plain path, the chooser is the Intent itself, and the start ends in OpenOnDesktop.
 */
#include "host/phone/android_classes.h"

#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "host/phone/desktop.h"
#include "host/prelude.h"

namespace host {
namespace {

constexpr char kIntentClass[] = "android.content.Intent";
constexpr char kStreamExtra[] = "android.intent.extra.STREAM";
constexpr char kSubjectExtra[] = "android.intent.extra.SUBJECT";
constexpr char kTextExtra[] = "android.intent.extra.TEXT";

class Intent : public Bridge::Object {
 public:
  Intent() : Object(kIntentClass) {}

  Value Invoke(std::string_view method, const Args& args) override {
    // A repeated name replaces the earlier value. Extras that Share does not read, such as the
    // title, are kept without effect.
    if (method == "putExtra") {
      extras_[args[0].AsString()] = args[1].AsString();
    } else if (method != "setAction" && method != "setType") {
      return Object::Invoke(method, args);
    }
    return shared_from_this();
  }

  void Share() {
    // An attached file wins: subject and text are then left out.
    if (extras_.contains(kStreamExtra)) return OpenOnDesktop(extras_[kStreamExtra]);
    // A subject or text that was never put in counts as empty, because the map's operator[]
    // creates it.
    OpenOnDesktop("mailto:?" +
                  Http::EncodeFields({{"subject", extras_[kSubjectExtra]}, {"body", extras_[kTextExtra]}}));
  }

 private:
  std::map<std::string, std::string> extras_;
};

struct File : Bridge::Object {
  // The lambda copies the constructor's parameter, as the member `path` does not exist yet while
  // the base class is built.
  explicit File(const std::string& path)
      : Object("java.io.File", {{"exists", [path](const Args&) { return Files::Exists(path); }}}), path(path) {}

  const std::string path;
};

// The desktop's handler takes a path for a file's address.
Value UriFromFile(const Args& args) {
  // Anything but a File gives a null address instead of failing.
  const auto file = args[0].AsObject<File>();
  return file ? Value(file->path) : Value();
}

void RunOnUiThread(const Args& args) {
  // The runnable is copied into the task, since this call returns without waiting for it to run.
  Bridge::Post(Bridge::Thread::kUi, [runnable = args[0]] { runnable.Call("run"); });
}

void StartActivity(const Args& args) {
  // Things other than an Intent made here are ignored.
  if (const auto intent = args[0].AsObject<Intent>()) intent->Share();
}

Value MakeActivity() {
  // Made once and captured, so every "getApplication" call returns the same object.
  Value application = std::make_shared<Bridge::Object>("android.app.Application");
  return std::make_shared<Bridge::Object>(
      "android.app.Activity", Bridge::Methods{{"getApplication", [application](const Args&) { return application; }},
                                              {"runOnUiThread", &RunOnUiThread},
                                              {"startActivity", &StartActivity}});
}

// Even its errors are plain console lines, since on a phone the system log raises no crash report.
void DefineSystemLog() {
  Bridge::Class log;
  // Each letter becomes a method of its own, which takes a tag and a message.
  for (const char* priority : {"v", "d", "i", "w", "e"}) {
    log.methods[priority] = [priority](const Args& args) {
      Console::Info("{}/{}{}", priority, args[0].AsString(), args[1].AsString());
    };
  }
  Bridge::Define("android.util.Log", std::move(log));
}

void DefineSharing() {
  Bridge::Define("java.io.File",
                 {.construct = [](const Args& args) { return std::make_shared<File>(args[0].AsString()); }});
  Bridge::Define("android.net.Uri", {.methods = {{"fromFile", &UriFromFile}}});
  // The chooser must be the Intent itself, or StartActivity would not recognise it and nothing
  // would be shared.
  Bridge::Define(kIntentClass, {.methods = {{"createChooser", [](const Args& args) { return args[0]; }}},
                                .fields = {{"ACTION_SEND", "android.intent.action.SEND"},
                                           {"EXTRA_STREAM", kStreamExtra},
                                           {"EXTRA_SUBJECT", kSubjectExtra},
                                           {"EXTRA_TEXT", kTextExtra},
                                           {"EXTRA_TITLE", "android.intent.extra.TITLE"}},
                                .construct = [](const Args&) { return std::make_shared<Intent>(); }});
}

}  // namespace

void DefineAndroidClasses() {
  constexpr int kApiLevel = 28;
  Bridge::Define("android.os.Build$VERSION", {.fields = {{"SDK_INT", kApiLevel}}});
  // One Activity is made here and kept in the field, so the game meets the same one on each read.
  Bridge::Define(Bridge::kPlayerClass, {.fields = {{"currentActivity", MakeActivity()}}});
  DefineSystemLog();
  DefineSharing();
}

}  // namespace host
