#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"

namespace GameSDK::Firebase {

struct FirebaseUser {
  std::string UID;
  std::string Name;
  std::string PhotoURL;
};

// Signing in through the plug-in library. Every operation begins with Init. Main thread only.
namespace FirebaseSignInUtil {

void Init();
bool IsSignIn();
void SignOut();
std::optional<FirebaseUser> GetCurrentUser();
void GoogleSignIn(const std::string& clientID);
void FacebookSignIn();

// Raised on the main thread when a sign-in has ended.
engine::Event<const std::optional<FirebaseUser>&>& OnSignInFinish();

}  // namespace FirebaseSignInUtil
}  // namespace GameSDK::Firebase
