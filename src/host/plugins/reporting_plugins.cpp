/*
 * Stands in for the reporting services by building tables of journalling methods and then adding
 * single entries for calls that need an answer or other handling. Attribution also keeps an
 * install id in its saved state: its "init" creates the id and "getUID" reads it back.
 */
#include "engine/storage/json.h"
#include "host/journal.h"
#include "host/plugins/plugins.h"
#include "host/saved_state.h"
#include "host/threads.h"

namespace host {
namespace {

constexpr char kAttribution[] = "attribution";
constexpr char kCrashes[] = "crashes";
constexpr char kInstallId[] = "installId";
// For methods whose first argument is the activity.
constexpr std::size_t kAfterActivity = 1;

// Empty until the first launch has started attribution.
std::string InstallId() {
  std::string id;
  JsonReader(LoadState(kAttribution)).Read(kInstallId, id);
  return id;
}

// Its arguments hold the service's key, so they stay out of the journal.
void StartAttribution(const Args& args) {
  // Must be read before the save below, after which the id exists and the launch would no longer
  // count as the first.
  const bool isFirstLaunch = InstallId().empty();
  // The id is the clock's tick count at the first launch. Later launches find it and leave it
  // alone. If it cannot be saved, the next launch counts as the first again.
  if (isFirstLaunch)
    SaveState(kAttribution, {{kInstallId, std::to_string(Clock::UtcNow().time_since_epoch().count())}});
  const nlohmann::json conversion = {{"af_status", "Organic"}, {"is_first_launch", isFirstLaunch}};
  // The listener gets the conversion as JSON text, and only later, since CallBack queues the call.
  CallBack(/*listener=*/args[2], "onInstallConversionDataLoaded", {conversion.dump()});
}

void RecordException(const Args& args) {
  const auto exception = args[0].AsObject();
  // Without an exception object there is nothing to ask for a message, so nothing is journalled.
  if (!exception) return;
  WriteJournal(kCrashes, "recordException",
               {exception->Invoke("getMessage", {}), exception->Invoke("getStackTrace", {})});
}

}  // namespace

void DefineReportingPlugins() {
  Bridge::Methods analytics = JournalMethods("analytics", {"logEvent", "setUserProperty", "setUserID"});
  analytics["init"] = &Ignore;
  Bridge::Define("com.veltaplug.util.firebase.AnalyticsUtil", {.methods = analytics});

  Bridge::Methods attribution = JournalMethods(kAttribution, {"logEvent"}, kAfterActivity);
  // This entry and the next need code of their own, so they are not in the list given to
  // JournalMethods.
  attribution["init"] = &StartAttribution;
  attribution["getUID"] = [](const Args&) { return InstallId(); };
  Bridge::Define("com.veltaplug.util.appsflyer.Util", {.methods = attribution});

  Bridge::Define("com.veltaplug.util.facebook.Util",
                 {.methods = JournalMethods("app_events", {"logEvent"}, kAfterActivity)});

  Bridge::Methods crashes = JournalMethods(kCrashes, {"setCustomKey", "setUserId", "log", "testNativeCrash"});
  crashes["recordException"] = &RecordException;
  Bridge::Define("com.veltaplug.util.firebase.CrashlyticsUtil", {.methods = crashes});
}

}  // namespace host
