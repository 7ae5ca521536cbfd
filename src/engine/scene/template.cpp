/*
 * Creates node trees from builders or from existing nodes, under the scene's root if no parent is
 * given, and looks up builders registered by path.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/core/static.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {
Static<std::map<std::string, Builder>> templates;
}

Node& Build(std::string name, const Builder& build, Node* parent) {
  Node& root = (parent ? *parent : Lifecycle::SceneRoot()).Child(std::move(name));
  Lifecycle::BuildOn(root, build);
  return root;
}

Node& Copy(const Node& original, Node* parent) {
  return Lifecycle::Copy(original, parent ? *parent : Lifecycle::SceneRoot());
}

void Templates::Register(const std::string& path, Builder build) { (*templates)[path] = std::move(build); }

Template<Node> Templates::Load(const std::string& path) {
  const auto found = templates->find(path);
  if (found == templates->end()) return {};
  // The node is named after the last part of the path: "UI/Button" gives "Button". Without a
  // slash, npos + 1 wraps to 0 and the whole path is used.
  return {path.substr(path.rfind('/') + 1), found->second};
}

std::vector<Template<Node>> Templates::LoadAll(const std::string& folder) {
  std::vector<Template<Node>> all;
  for (const auto& entry : *templates) {
    // The added slash keeps "UI" from matching "UIOld/Button"; deeper folders do match.
    if (entry.first.starts_with(folder + "/")) all.push_back(Load(entry.first));
  }
  return all;
}

}  // namespace engine
