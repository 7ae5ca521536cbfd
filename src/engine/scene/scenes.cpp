/*
 * Keeps the scene builders by name and a list of the loads asked for. Loading just queues a
 * request; SwitchIfDue later updates each one's progress and switches to the last that may
 * activate.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/core/static.h"
#include "engine/scene/lifecycle.h"

namespace engine::Scenes {
namespace {

struct State {
  std::map<std::string, Builder> builders;
  std::string active;
  std::vector<std::shared_ptr<SceneLoad>> loads;
  Event<const std::string&> onUnloaded;
};
Static<State> state;

void SwitchTo(const std::string& name) {
  // The old nodes go first, while ActiveName still gives the old scene; listeners are told before
  // the new one is built.
  Lifecycle::DestroyChildrenNow(Root());
  if (!state->active.empty()) state->onUnloaded(state->active);
  state->active = name;
  Lifecycle::BuildOn(Root(), state->builders.at(name));
}

}  // namespace

void Register(const std::string& name, Builder build) { state->builders[name] = std::move(build); }

void Load(const std::string& name) { LoadAsync(name); }

std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, bool allowActivation) {
  auto load = std::make_shared<SceneLoad>(SceneLoad{.name = name, .allowActivation = allowActivation});
  if (state->builders.contains(name)) {
    state->loads.push_back(load);
  } else {
    Console::Error("There is no scene named \"{}\"", name);
    // Marked as finished, so that code waiting for isDone does not wait forever.
    load->progress = 1;
    load->isDone = true;
  }
  return load;
}

const std::string& ActiveName() { return state->active; }
Node& Root() { return Lifecycle::SceneRoot(); }
Node& KeptRoot() { return Lifecycle::KeptRoot(); }
Event<const std::string&>& OnUnloaded() { return state->onUnloaded; }

void SwitchIfDue() {
  std::shared_ptr<SceneLoad> due;
  for (const auto& load : state->loads) {
    load->isDone = load->allowActivation;
    load->progress = load->isDone ? 1 : SceneLoad::kReadyProgress;
    if (load->isDone) due = load;
  }
  // The list is cleaned before the switch, so loads asked for by the new scene's builder stay
  // queued for the next call.
  std::erase_if(state->loads, [](const auto& load) { return load->isDone; });
  if (due) SwitchTo(due->name);
}

}  // namespace engine::Scenes
