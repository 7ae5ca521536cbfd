#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/scene/node.h"

namespace engine {

// Builds a subtree on the node it is given. No step of what it adds runs until it has returned.
using Builder = std::function<void(Node& root)>;

// A named recipe for a subtree whose root carries a T: `{"Combo", BuildCombo}`.
template <class T = Node>
struct Template {
  std::string name;
  Builder build;

  explicit operator bool() const { return static_cast<bool>(build); }
  template <class Base>
  requires(!std::same_as<Base, T> && (std::same_as<Base, Node> || std::derived_from<T, Base>)) operator Template<Base>()
      const {
    return {name, build};
  }
};

// Builds a node as the last child of `parent`, or at the top level of the scene, then creates and activates it.
Node& Build(std::string name, const Builder& build, Node* parent = nullptr);

// Builds the template under the name `<name>(Clone)`.
template <class T>
T& Instantiate(const Template<T>& from, Node* parent = nullptr) {
  Node& root = Build(from.name + "(Clone)", from.build, parent);
  if constexpr (std::same_as<T, Node>) {
    return root;
  } else {
    T* component = root.Get<T>();
    if (!component) throw std::logic_error("the template " + from.name + " has no " + TypeName(typeid(T)));
    return *component;
  }
}

// Copies a live subtree as `<name>(Clone)`. Refs within it lead to the copies; listeners and jobs are not copied.
Node& Copy(const Node& original, Node* parent = nullptr);

// The application's templates by path, such as "Prefabs/Dialog/ShopDialog". Each is named by its last segment.
namespace Templates {
void Register(const std::string& path, Builder build);
// An empty template when there is none.
Template<Node> Load(const std::string& path);
std::vector<Template<Node>> LoadAll(const std::string& folder);
}  // namespace Templates

}  // namespace engine
