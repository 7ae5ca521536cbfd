#pragma once

#include <string>

namespace ADSDKv3::Common {

struct AdError {
  int Code = 0;
  std::string Msg;

  // A known code gives its own fixed message; any other keeps `msg`.
  static AdError GetError(int code, std::string msg);

  std::string ToString() const;
  bool operator==(const AdError&) const = default;

  static const AdError Wft, JustError, NetwrokError, Timeout, PlatformInitFail, AdsdkInitFail, InvalidAd,
      AdTypeMismatch, WeakRefActivityNull, AdIsLoading, NoFill, AdNotAvailable, AdgroupAllFail, EmptyAdgoups,
      NoValidAdunit, EmptyAdunits, AdLoadFail, AdShowFail;
};

}  // namespace ADSDKv3::Common
