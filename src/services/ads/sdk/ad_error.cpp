/*
 * Defines the fixed ad errors and finds them by code. Errors that come over the Java bridge pass
 * through GetError, so a known code reads the same wherever it came from.
 */
#include "services/ads/sdk/ad_error.h"

#include <fmt/core.h>

namespace ADSDKv3::Common {

// Code that runs during another source file's static initialization can't count on these being
// built yet. Keep the codes distinct, because GetError returns the first match.
const AdError AdError::Wft{250, "wtf error"};
const AdError AdError::JustError{251, "just error"};
const AdError AdError::NetwrokError{260, "network error"};
const AdError AdError::Timeout{270, "timeout"};
const AdError AdError::PlatformInitFail{1000, "ad platform init fail"};
const AdError AdError::AdsdkInitFail{1001, "adsdk init fail"};
const AdError AdError::InvalidAd{1100, "try to show an invalid ad"};
const AdError AdError::AdTypeMismatch{1101, "ad type not match"};
const AdError AdError::WeakRefActivityNull{1102, "activity weak ref null"};
const AdError AdError::AdIsLoading{1103, "ad is loading"};
const AdError AdError::NoFill{1200, "no fill"};
const AdError AdError::AdNotAvailable{1201, "ad disabled or not available"};
const AdError AdError::AdgroupAllFail{1300, "adgroup adunits all fail"};
const AdError AdError::EmptyAdgoups{1302, "try to load empty adgroups in placementAdUnit"};
const AdError AdError::NoValidAdunit{1303, "no valid adUnit to show"};
const AdError AdError::EmptyAdunits{1304, "try to load empty adUnits in adgroup"};
const AdError AdError::AdLoadFail{2010, "ad load fail"};
const AdError AdError::AdShowFail{2110, "ad show fail"};

// GetError(270, "x") gives "timeout" and drops "x", while GetError(42, "x") keeps it. A new
// constant must also join this list, or its code will carry the caller's text.
AdError AdError::GetError(int code, std::string msg) {
  for (const AdError* known :
       {&Wft, &JustError, &NetwrokError, &Timeout, &PlatformInitFail, &AdsdkInitFail, &InvalidAd, &AdTypeMismatch,
        &WeakRefActivityNull, &AdIsLoading, &NoFill, &AdNotAvailable, &AdgroupAllFail, &EmptyAdgoups, &NoValidAdunit,
        &EmptyAdunits, &AdLoadFail, &AdShowFail}) {
    if (known->Code == code) return *known;
  }
  return {code, std::move(msg)};
}

// Timeout becomes "errorCode=270:msg=timeout".
std::string AdError::ToString() const { return fmt::format("errorCode={}:msg={}", Code, Msg); }

}  // namespace ADSDKv3::Common
