/*
 * Runs a single request on a scene node that removes itself afterwards. The status goes from NONE
 * through LOADING to FINISH and never back, so each helper serves one fetch.
 */
#include "services/abtest/remote_config_helper.h"

#include <algorithm>

#include "engine/scene/scenes.h"

namespace ABTest {

using namespace engine;

RemoteConfigHelper& RemoteConfigHelper::instance() {
  const auto helpers = Scenes::FindAll<RemoteConfigHelper>();
  const auto found =
      std::ranges::find_if(helpers, [](auto* each) { return each->status_ != RemoteConfigStatus::FINISH; });
  Node& node = found != helpers.end() ? (*found)->node()
                                      : Build("RemoteConfigHelper", [](Node& root) { root.Add<RemoteConfigHelper>(); });
  node.KeepAcrossScenes();
  return *node.Get<RemoteConfigHelper>();
}

void RemoteConfigHelper::Fetch(std::string url, Http::Fields header, TextAction successAction,
                               TextAction failedAction) {
  // While a request is under way, a further one is dropped and neither of its actions runs.
  if (status_ != RemoteConfigStatus::NONE) return;
  status_ = RemoteConfigStatus::LOADING;
  const Http::Call call = Http::Send({.url = std::move(url), .headers = std::move(header)});
  Start(Await(call, std::move(successAction), std::move(failedAction)));
}

Routine RemoteConfigHelper::Await(Http::Call call, TextAction successAction, TextAction failedAction) {
  // Waits at least one frame, so the actions never run inside Fetch itself.
  do {
    co_await NextFrame();
  } while (!call.done());
  const Http::Response& response = call.response();
  Guarded([&] {
    if (response.ok()) {
      if (successAction) successAction(response.body);
    } else if (failedAction) {
      failedAction(response.error.empty() ? fmt::format("HTTP status {}", response.status) : response.error);
    }
  });
  status_ = RemoteConfigStatus::FINISH;
  node().Destroy();
}

}  // namespace ABTest
