/*
 * Takes nodes and components from creation to destruction, calling their steps in a fixed order. A
 * change of activity is first walked through the subtree, and only then are the gathered
 * components created and switched on or off. Those that become live wait in a shared list until
 * RunStarts, which also enters them for the frame and fixed steps they have. Destruction is queued
 * by DestroyLater and carried out by RunDestructions, which retires a whole subtree before it
 * frees any of it.
 */
#include "engine/scene/lifecycle.h"

#include <unordered_map>

#include "engine/core/static.h"
#include "engine/scene/scheduler.h"
#include "engine/ui/draw_order.h"

namespace engine {
namespace {

using ComponentList = std::vector<Ref<Component>>;

struct State {
  Node scene{"Scene"};
  Node kept{"Kept"};
  ComponentList unstarted, frameSteps, fixedSteps, doomedComponents;
  std::vector<Ref<Node>> doomedNodes;
  // While copying: the id that each original's copy will have, by the original's index.
  std::unordered_map<std::uint32_t, ObjectId> copies;
};
Static<State> state;

void Collect(const Node& node, ComponentList& all) {
  for (const auto& component : node.components()) all.emplace_back(*component);
  for (const Node* child : node.children()) Collect(*child, all);
}

void RunSteps(ComponentList& list, void (Component::*step)()) {
  std::erase_if(list, [](const auto& component) { return !component; });
  // The count is taken beforehand, so what a step adds to the list waits for the next pass.
  // Indexing still works when the list grows and moves.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].get();
    if (component && component->isLive()) Guarded([&] { (component->*step)(); });
  }
}

// A reference to something inside the copied tree becomes one to its copy, and any other stays.
// The map is keyed by index alone, so the id must also still resolve.
ObjectId RedirectToCopy(ObjectId id) {
  const auto found = state->copies.find(id.index);
  return found != state->copies.end() && detail::Resolve(id) ? found->second : id;
}

// Reserves ids for the whole tree before anything is copied, so a reference to a part that is
// copied later can already be redirected.
void ReserveCopies(const Node& node) {
  state->copies[node.id().index] = detail::ReserveId();
  for (const auto& component : node.components()) state->copies[component->id().index] = detail::ReserveId();
  for (const Node* child : node.children()) ReserveCopies(*child);
}

}  // namespace

Node& Lifecycle::SceneRoot() {
  state->scene.activeInTree_ = !state->scene.building_;
  return state->scene;
}

Node& Lifecycle::KeptRoot() {
  state->kept.activeInTree_ = true;
  return state->kept;
}

void Lifecycle::BuildOn(Node& root, const Builder& build) {
  root.building_ = true;
  // Without this the closing Refresh would find the root's activity unchanged and send no steps to
  // what was built.
  root.activeInTree_ = false;
  Guarded([&] { build(root); });
  root.building_ = false;
  Refresh(root);
}

Node* Lifecycle::CopyTree(const Node& original, Node& parent) {
  auto* copy = new Node(original);
  copy->Link(parent);
  for (const auto& component : original.components_) {
    if (!component->traits_.copy) continue;
    Component& twin = *copy->components_.emplace_back(component->traits_.copy(*component));
    twin.node_ = copy;
    twin.traits_ = component->traits_;
  }
  for (const Node* child : original.children_) {
    // A child without a reserved id came after the copying began. When a node is copied into
    // itself, that is the copy, and following it would never end.
    if (state->copies.contains(child->id().index)) CopyTree(*child, *copy);
  }
  return copy;
}

Node& Lifecycle::Copy(const Node& original, Node& parent) {
  ReserveCopies(original);
  detail::redirect = RedirectToCopy;
  Node& copy = *CopyTree(original, parent);
  // Lifted before Refresh, so the steps it runs do not have their references redirected.
  detail::redirect = nullptr;
  state->copies.clear();
  copy.name_ += "(Clone)";
  Refresh(copy);
  return copy;
}

void Lifecycle::UpdateActivity(Node& node, Components& changed) {
  const bool active = node.active_ && !node.building_ && (!node.parent_ || node.parent_->activeInTree_);
  // Activity below depends on this node's, so when it has not changed the walk can stop here.
  if (active == node.activeInTree_) return;
  node.activeInTree_ = active;
  InvalidateDrawOrder();
  for (const auto& component : node.components_) changed.emplace_back(*component);
  for (Node* child : node.children_) UpdateActivity(*child, changed);
}

void Lifecycle::Refresh(Node& node) {
  // The steps may change the tree, so they run only once the walk is over.
  Components changed;
  UpdateActivity(node, changed);
  if (!node.activeInTree_) {
    for (const auto& component : changed) component->StopRoutines();
  }
  // Two passes, so that WhenActivated can rely on the other components gathered here having had
  // WhenCreated.
  for (const auto& component : changed) Create(*component);
  for (const auto& component : changed) UpdateLiveness(*component);
}

void Lifecycle::Refresh(Component& component) {
  Create(component);
  UpdateLiveness(component);
}

void Lifecycle::Create(Component& component) {
  // A component on an inactive node is left for the Refresh that follows when the node becomes
  // active.
  if (component.created_ || component.destroyed_ || !component.node_->activeInTree_) return;
  component.created_ = true;
  Guarded([&] { component.WhenCreated(); });
}

void Lifecycle::UpdateLiveness(Component& component) {
  const bool live = component.created_ && !component.destroyed_ && component.enabled_ && component.node_->activeInTree_;
  if (live == component.live_) return;
  // Set before the step runs: if WhenActivated disables its own component, the nested call sees it
  // as live and sends WhenDeactivated.
  component.live_ = live;
  InvalidateDrawOrder();
  // Switched off and on before its start, a component is listed twice; RunStarts skips the second
  // entry by `started_`.
  if (live && !component.started_) state->unstarted.emplace_back(component);
  Guarded([&] { live ? component.WhenActivated() : component.WhenDeactivated(); });
}

void Lifecycle::RunStarts() {
  // A start step may make more components, which then start in the same pass.
  for (std::size_t i = 0; i < state->unstarted.size(); ++i) {
    Component* component = state->unstarted[i].get();
    // One that is not live now is dropped from the list, and UpdateLiveness queues it again when
    // it next becomes live.
    if (!component || !component->live_ || component->started_ || component->node_->doomed_) continue;
    component->started_ = true;
    if (component->traits_.hasFrameStep) state->frameSteps.emplace_back(*component);
    if (component->traits_.hasFixedStep) state->fixedSteps.emplace_back(*component);
    Guarded([&] { component->WhenStarted(); });
  }
  state->unstarted.clear();
}

void Lifecycle::RunFixedSteps() { RunSteps(state->fixedSteps, &Component::EachFixedStep); }
void Lifecycle::RunFrameSteps() { RunSteps(state->frameSteps, &Component::EachFrame); }

void Lifecycle::SendPaused(bool paused) {
  Components all;
  Collect(KeptRoot(), all);
  Collect(SceneRoot(), all);
  for (const auto& component : all) {
    if (component->live_) Guarded([&] { component->WhenPaused(paused); });
  }
}

void Lifecycle::DestroyLater(Node& node) {
  // A node is queued once, however often this is asked.
  if (!std::exchange(node.doomed_, true)) state->doomedNodes.emplace_back(node);
}

// May be queued twice; RunDestructions then finds the second reference empty.
void Lifecycle::DestroyLater(Component& component) { state->doomedComponents.emplace_back(component); }

void Lifecycle::Retire(Component& component) {
  if (std::exchange(component.destroyed_, true)) return;
  // With `destroyed_` already set this can only switch the component off, so WhenDeactivated comes
  // before WhenDestroyed and nothing can make it live again.
  UpdateLiveness(component);
  if (component.created_) Guarded([&] { component.WhenDestroyed(); });
}

// True when there was something to retire, whose last steps may have added more.
bool Lifecycle::RetireAll(Node& root) {
  Components all;
  Collect(root, all);
  std::erase_if(all, [](const auto& component) { return component->destroyed_; });
  for (const auto& component : all) {
    // An earlier component's last step may have moved this one's node out of the tree, which
    // spares it.
    if (component->node_->IsWithin(root)) Retire(*component);
  }
  return !all.empty();
}

void Lifecycle::DestroyNow(Node& node) {
  // Nothing is freed until a pass finds nothing left to retire.
  while (RetireAll(node)) {
  }
  node.Unlink();
  delete &node;
}

void Lifecycle::DestroyNow(Component& component) {
  Retire(component);
  std::erase_if(component.node_->components_, [&](const auto& owned) { return owned.get() == &component; });
}

void Lifecycle::DestroyChildrenNow(Node& root) {
  // Retires all the children together, so that the last steps of one can still reach its siblings.
  // The loop below then mainly frees them.
  while (RetireAll(root)) {
  }
  while (!root.children_.empty()) DestroyNow(*root.children_.back());
  Scheduler::Sweep();
}

void Lifecycle::RunDestructions() {
  while (!state->doomedComponents.empty() || !state->doomedNodes.empty()) {
    // The list is emptied before the walk, so what a last step dooms goes into a fresh list, for
    // the next round of the outer loop.
    for (const auto& component : std::exchange(state->doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const auto& node : std::exchange(state->doomedNodes, {})) {
      if (node) DestroyNow(*node);
    }
  }
  Scheduler::Sweep();
}

}  // namespace engine
