/*
 * Answers the sign-in plug-in's calls with a made-up player. All methods share one Account:
 * signing in puts a user there, signing out clears it, and the queries read it.
 */
#include "host/library/sign_in.h"

#include <mutex>

#include "engine/bridge/bridge.h"

namespace host {
namespace {

using namespace engine::Bridge;

// The answer is fixed when the method is made, so each call returns the same value.
Method Answering(Value answer) {
  return [answer](const Args&) { return answer; };
}

Value StandInUser(const std::string& provider) {
  const Value photo = std::make_shared<Object>("android.net.Uri", Methods{{"toSafeString", Answering("about:blank")}});
  return std::make_shared<Object>("com.veltaplug.util.firebase.User",
                                  Methods{{"getUid", Answering("stand-in-" + provider)},
                                          {"getDisplayName", Answering("Desktop Player")},
                                          {"getPhotoUrl", Answering(photo)}});
}

// Guards the user with a lock, because the sign-in methods may run on different threads. The
// getter returns a Value of its own, so the lock is not held while the caller uses it.
class Account {
 public:
  Value user() const {
    const std::lock_guard lock(mutex_);
    return user_;
  }
  void setUser(Value user) {
    const std::lock_guard lock(mutex_);
    user_ = std::move(user);
  }

 private:
  mutable std::mutex mutex_;
  Value user_;
};

// The callback is the call's last argument.
Method SignIn(const std::shared_ptr<Account>& account, const std::string& provider) {
  // Copies the shared pointer, which keeps the account alive after DefineSignIn has returned.
  return [=](const Args& args) {
    // The call returns before the sign-in is done. The callback is taken out of `args` now because
    // the task runs later, and there must be at least one argument.
    Post(Thread::kUi, [=, callback = args[args.size() - 1]] {
      // Set before the callback runs, so that "isSignIn" already answers true inside it.
      account->setUser(StandInUser(provider));
      callback.Call("onSuccess", account->user());
    });
  };
}

}  // namespace

void DefineSignIn() {
  const auto account = std::make_shared<Account>();
  Define("com.veltaplug.util.firebase.AuthUtil",
         {.methods = {{"initAuth", Answering(nullptr)},
                      {"isSignIn", [account](const Args&) { return !account->user().IsNull(); }},
                      {"signOut", [account](const Args&) { account->setUser(nullptr); }},
                      {"getCurrentUser", [account](const Args&) { return account->user(); }},
                      {"googleSignIn", SignIn(account, "google")},
                      {"facebookSignIn", SignIn(account, "facebook")}}});
}

}  // namespace host
