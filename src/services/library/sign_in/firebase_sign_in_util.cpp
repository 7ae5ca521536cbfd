/*
 * Calls the static methods of the Java sign-in helper through the bridge and turns its users into
 * FirebaseUser values. A sign-in answers later: the proxy made by Init calls OnSuccess, which
 * queues an action, and SignInAnswers drains the queue each frame and raises the event. All of
 * this shares one State.
 */
#include "services/library/sign_in/firebase_sign_in_util.h"

#include "engine/bridge/bridge.h"
#include "engine/core/action_queue.h"
#include "framework/platform/android_native.h"
#include "framework/singleton/framework_singleton.h"

namespace GameSDK::Firebase::FirebaseSignInUtil {
namespace {

using namespace engine;
using BaseFramework::AndroidNative::currentActivity;
using Bridge::Value;

constexpr std::string_view kUtilClass = "com.veltaplug.util.firebase.AuthUtil";
constexpr std::string_view kCallbackInterface = "com.veltaplug.util.firebase.AuthUtil$AuthCallback";

struct State {
  Value callback;
  ActionQueue answers;
  Event<const std::optional<FirebaseUser>&> onSignInFinish;
};
Static<State> state;

// The library answers on a thread of its own.
class SignInAnswers : public BaseFramework::MonoSingleton<SignInAnswers> {
 public:
  void EachFrame() override { state->answers.Drain(); }
};

std::optional<FirebaseUser> ReadUser(const Value& user) {
  if (user.IsNull()) return std::nullopt;
  return FirebaseUser{user.Call("getUid").AsString(), user.Call("getDisplayName").AsString(),
                      user.Call("getPhotoUrl").Call("toSafeString").AsString()};
}

void OnSuccess(const Bridge::Args& args) {
  // The user is read at once, while the arguments are at hand, and the action owns the copy. Only
  // the raising of the event waits for the main thread.
  state->answers.Add([user = ReadUser(args[0])] { state->onSignInFinish(user); });
}

// Arguments must stay references: the sign-in functions name state->callback before Init has run,
// and on first use it is filled in here, just before the bridge reads it.
template <class... Arguments>
Value Call(std::string_view method, const Arguments&... arguments) {
  Init();
  return Bridge::CallStatic(kUtilClass, method, arguments...);
}

}  // namespace

void Init() {
  // The proxy doubles as the mark that Init has run.
  if (!state->callback.IsNull()) return;
  state->callback = Bridge::MakeProxy(kCallbackInterface, {{"onSuccess", &OnSuccess}});
  // Creates the component that drains the queue; without it no answer would reach the event.
  SignInAnswers::instance();
  Bridge::CallStatic(kUtilClass, "initAuth");
}

bool IsSignIn() { return Call("isSignIn").AsBool(); }
void SignOut() { Call("signOut"); }
std::optional<FirebaseUser> GetCurrentUser() { return ReadUser(Call("getCurrentUser")); }
void GoogleSignIn(const std::string& clientID) { Call("googleSignIn", currentActivity(), clientID, state->callback); }
void FacebookSignIn() { Call("facebookSignIn", currentActivity(), state->callback); }

Event<const std::optional<FirebaseUser>&>& OnSignInFinish() { return state->onSignInFinish; }

}  // namespace GameSDK::Firebase::FirebaseSignInUtil
