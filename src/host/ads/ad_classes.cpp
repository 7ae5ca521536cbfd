/*
 * Answers the game's bridge calls to the ad SDK's Java classes by name. Two method tables unpack
 * positional arguments and forward them to the one AdSdk, and two builder classes accept the
 * set-up chain that the game goes through first. The configuration takes a round trip: the builder
 * is given a path, the built Config reads that file on "request" and hands its text to the
 * listeners, and "init" takes such a text as an argument.
 */
#include "host/ads/ad_classes.h"

#include <algorithm>

#include "engine/storage/package.h"
#include "host/ads/ad_sdk.h"
#include "host/threads.h"

namespace host {
namespace {

constexpr char kApiBuilder[] = "com.tovalo.adsdk.network.AdApi$Builder";
constexpr char kConfigBuilder[] = "com.tovalo.adsdk.config.AdConfig$Builder";
// Any other position puts the banner at the bottom.
constexpr int kTopPosition = 1;

bool IsOneOf(std::string_view method, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, method) != names.end();
}

// Describes the ad server, of which there is none: the values, the app's key among them, are not kept.
class ApiBuilder : public Bridge::Object {
 public:
  ApiBuilder() : Object(kApiBuilder) {}

  Value Invoke(std::string_view method, const Args& args) override {
    if (method == "build") return std::make_shared<Object>("com.tovalo.adsdk.network.AdApi");
    // Returning the builder itself keeps a chain of setters going until "build".
    if (IsOneOf(method, {"isDebug", "setGroupId", "setPackageName", "isUseV3", "setProductionid"}))
      return shared_from_this();
    return Object::Invoke(method, args);
  }
};

class Config : public Bridge::Object {
 public:
  explicit Config(std::string path) : Object("com.tovalo.adsdk.config.AdConfig"), path_(std::move(path)) {}

  Value Invoke(std::string_view method, const Args& args) override {
    if (method == "addConfigChangeListener") {
      // Listeners must be added before "request": one that comes later hears nothing of an earlier
      // request.
      listeners_.push_back(args[0]);
    } else if (method == "request") {
      // The file is read anew on each request. A failed read still calls the listeners, with the
      // fallback text, so the caller is not left waiting.
      const std::string text = Package::Read(path_).value_or("");
      for (const Value& listener : listeners_) CallBack(listener, "change", {/*isLocal=*/true, text});
    } else {
      return Object::Invoke(method, args);
    }
    return {};
  }

 private:
  std::string path_;
  Bridge::List listeners_;
};

class ConfigBuilder : public Bridge::Object {
 public:
  ConfigBuilder() : Object(kConfigBuilder) {}

  Value Invoke(std::string_view method, const Args& args) override {
    // The Config gets its own copy of the path, so changing the builder afterwards does not affect
    // a Config already built.
    if (method == "build") return std::make_shared<Config>(path_);
    if (method == "setLocalConfigPath") {
      path_ = args[0].AsString();
    } else if (!IsOneOf(method, {"setAdApi", "setSendConfigEventListener", "setLoadStrategy", "forceLocalAdConfig"})) {
      return Object::Invoke(method, args);
    }
    return shared_from_this();
  }

 private:
  std::string path_;
};

Bridge::Methods EntryMethods(AdSdk& sdk) {
  return {
      {"init", [&](const Args& args) { sdk.Init(/*config=*/args[1].AsString(), /*initListener=*/args[4]); }},
      {"getConfigName", [&](const Args&) { return sdk.ConfigName(); }},
      {"getConfigVersion", [&](const Args&) { return sdk.ConfigVersion(); }},
      {"setBannerSize", [&](const Args& args) { sdk.SetBannerHeight(args[0].AsString(), args[1].AsInt()); }},
      {"load", [&](const Args& args) { sdk.Load(args[0].AsString()); }},
      {"isValid", [&](const Args& args) { return sdk.IsValid(args[0].AsString()); }},
      {"show", [&](const Args& args) { sdk.Show(args[0].AsString()); }},
      {"reset", [&](const Args&) { sdk.Reset(); }},
      {"setMainActivity", &Ignore},
      // The cards run on game time, which stands still in a pause by itself.
      {"pause", &Ignore},
      {"resume", &Ignore},
  };
}

Bridge::Methods BridgeMethods(AdSdk& sdk) {
  return {
      {"setADListener", [&](const Args& args) { sdk.SetListener(args[0].AsString(), args[1]); }},
      {"showBanner",
       [&](const Args& args) { sdk.ShowBanner(args[0].AsString(), args[2].AsInt() == kTopPosition, args[3].AsInt()); }},
      {"hideBanner", [&](const Args& args) { sdk.HideBanner(args[0].AsString()); }},
  };
}

}  // namespace

void DefineAdClasses() {
  Bridge::Define("com.tovalo.adsdk.TovaloAd", {.methods = EntryMethods(AdSdk::Get())});
  Bridge::Define("com.tovalo.adsdk.bridge.AdBridge", {.methods = BridgeMethods(AdSdk::Get())});
  // Heights in dp, as "setBannerSize" passes them on. The banner card draws 3 units per dp, so
  // they become 150, 270 and 750 units.
  Bridge::Define("com.tovalo.adsdk.common.BannerSize",
                 {.fields = {{"HEIGHT_SMALL", 50}, {"HEIGHT_MEDIUM", 90}, {"HEIGHT_LARGE", 250}}});
  Bridge::Define(kApiBuilder, {.construct = [](const Args&) { return std::make_shared<ApiBuilder>(); }});
  Bridge::Define(kConfigBuilder, {.construct = [](const Args&) { return std::make_shared<ConfigBuilder>(); }});
}

}  // namespace host
