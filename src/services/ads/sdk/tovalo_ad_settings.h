/*
 * Holds what the SDK is started with: plain values, two shared listeners and a pointer to one of
 * three fixed load strategies. A caller fills the object through chained setters, and the Android
 * side reads it through the getters. TovaloAd::Init keeps a copy, so a setter called on the
 * original afterwards does not reach the SDK.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/ads/sdk/ad_listeners.h"

namespace ADSDKv3 {
namespace Common {

// How the SDK chooses between its local and its remote configuration. There are exactly three, compared by address.
class LoadStrategy {
 public:
  static const LoadStrategy LocalThenOnline, Local, OnLine;
  // The one with this `Msg`, or null.
  static const LoadStrategy* fromStr(std::string_view text);

  // A copy would have another address and match none of the three in a comparison.
  LoadStrategy(const LoadStrategy&) = delete;
  // One bit for each strategy: codes 1, 2 and 3 give 1, 2 and 4. A code must be at least 1, or the
  // shift count would be negative.
  int ToFlag() const { return 1 << (Code - 1); }

  const int Code;
  const std::string_view Msg;

 private:
  constexpr LoadStrategy(int code, std::string_view msg) : Code(code), Msg(msg) {}
};

inline constexpr LoadStrategy LoadStrategy::LocalThenOnline{1, "update_first"};
inline constexpr LoadStrategy LoadStrategy::Local{2, "load_first"};
inline constexpr LoadStrategy LoadStrategy::OnLine{3, "remote_first"};

// Compares the whole text, case included: "load_first" gives Local, "Load_first" gives null. Check
// for null before handing the result to SetLoadStrategy, which takes a reference.
inline const LoadStrategy* LoadStrategy::fromStr(std::string_view text) {
  for (const LoadStrategy* strategy : {&Local, &OnLine, &LocalThenOnline}) {
    if (strategy->Msg == text) return strategy;
  }
  return nullptr;
}

}  // namespace Common

// What the SDK is started with. The setters chain.
class TovaloAdSettings {
 public:
  // `appKey` is the application's package identifier.
  TovaloAdSettings(std::string appKey, std::string appVersion)
      : appKey_(std::move(appKey)), appVersion_(std::move(appVersion)) {}

  TovaloAdSettings& SetAbTestGroup(std::string value) { return Set(abTestGroup_, std::move(value)); }
  TovaloAdSettings& SetLoadStrategy(const Common::LoadStrategy& value) { return Set(loadStrategy_, &value); }
  TovaloAdSettings& SetUseV3(bool value) { return Set(isUseV3_, value); }
  TovaloAdSettings& SetOnline(bool value) { return Set(isOnline_, value); }
  TovaloAdSettings& SetEventListener(std::shared_ptr<Common::IEventListener> value) {
    return Set(eventListener_, std::move(value));
  }
  TovaloAdSettings& SetInitListener(std::shared_ptr<Common::IInitListener> value) {
    return Set(initListener_, std::move(value));
  }
  TovaloAdSettings& SetRelease(bool value) { return Set(isRelease_, value); }
  TovaloAdSettings& SetProductionId(std::string value) { return Set(productionId_, std::move(value)); }
  TovaloAdSettings& SetLocalConfigOnly(bool value) { return Set(localConfigOnly_, value); }

  const std::string& GetAppKey() const { return appKey_; }
  const std::string& GetAbTestGroup() const { return abTestGroup_; }
  const Common::LoadStrategy& GetLoadStrategy() const { return *loadStrategy_; }
  bool IsUseV3() const { return isUseV3_; }
  bool IsOnline() const { return isOnline_; }
  const std::shared_ptr<Common::IEventListener>& GetEventListener() const { return eventListener_; }
  const std::shared_ptr<Common::IInitListener>& GetInitListener() const { return initListener_; }
  bool IsRelease() const { return isRelease_; }
  const std::string& GetProductionId() const { return productionId_; }
  bool IsLocalConfigOnly() const { return localConfigOnly_; }

 private:
  // T is deduced from both arguments, so a value whose type differs from its field's does not
  // compile instead of being converted.
  template <class T>
  TovaloAdSettings& Set(T& field, T value) {
    field = std::move(value);
    return *this;
  }

  std::string appKey_;
  std::string appVersion_;
  std::string abTestGroup_;
  // Never null: it starts at Local and the setter takes a reference, so GetLoadStrategy can
  // dereference it unchecked.
  const Common::LoadStrategy* loadStrategy_ = &Common::LoadStrategy::Local;
  bool isOnline_ = false;
  bool isUseV3_ = false;
  // While false, DoInit switches the ad log on and GetAdApi sets the debug flag.
  bool isRelease_ = false;
  std::shared_ptr<Common::IEventListener> eventListener_;
  std::shared_ptr<Common::IInitListener> initListener_;
  std::string productionId_;
  bool localConfigOnly_ = false;
};

}  // namespace ADSDKv3
