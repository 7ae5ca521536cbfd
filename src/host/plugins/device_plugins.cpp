/*
 * Answers the game's calls for the device's locale, for packed files as bytes and for
 * notifications. The locale is worked out once, when the classes are defined, so a later change of
 * the environment goes unnoticed.
 */
#include <cstdlib>

#include "engine/storage/package.h"
#include "host/journal.h"
#include "host/plugins/plugins.h"

namespace host {
namespace {

struct Locale {
  std::string language;
  std::string country;
};

// From a name such as "pt_BR.UTF-8@euro". A part that the name does not give is empty.
Locale ParseLocale(std::string name) {
  // "pt_BR.UTF-8@euro" is cut at the dot to "pt_BR". Cutting first lets "C.UTF-8" match the plain
  // "C" below.
  name = name.substr(0, name.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return {};
  const std::size_t split = name.find('_');
  // "pt_BR" splits at 2 into "pt" and "BR". Without an underscore the whole name is the language.
  return {name.substr(0, split), split == std::string::npos ? "" : name.substr(split + 1)};
}

Locale LocaleOfEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable that is set but empty counts as unset, and the next one is asked.
    if (const char* name = std::getenv(variable); name && *name) return ParseLocale(name);
  }
  return {};
}

Value LoadBytes(const Args& args) {
  const std::optional<std::string> bytes = Package::Read(args[0].AsString());
  // A file that cannot be read gives a Value without content, whereas an empty file still gives a
  // byte array.
  return bytes ? Value(Bridge::Bytes(bytes->begin(), bytes->end())) : Value();
}

}  // namespace

void DefineDevicePlugins() {
  const Locale locale = LocaleOfEnvironment();
  Bridge::Define("com.veltaPlug.util.LocaleUtil",
                 {.methods = {{"getLanguage", [locale](const Args&) { return locale.language; }},
                              {"getCountry", [locale](const Args&) { return locale.country; }}}});
  Bridge::Define("com.veltaPlug.util.AssetBundleUtil", {.methods = {{"loadBytes", &LoadBytes}}});

  Bridge::Methods notifications =
      JournalMethods("notifications", {"setNotification", "setNotificationRepeating", "cancelNotification"});
  notifications["initContextInfo"] = &Ignore;
  Bridge::Define("com.veltaPlug.util.NotificationUtil", {.methods = notifications});
}

}  // namespace host
