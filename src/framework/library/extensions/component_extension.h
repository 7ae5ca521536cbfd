#pragma once

#include <any>
#include <string>

#include "engine/ui/canvas.h"
#include "framework/geometry/ui_geometry.h"
#include "framework/library/extensions/scene_object_extension.h"
#include "framework/library/extensions/value_extension.h"

// Short forms for components. `self` is a pointer or a Ref; each returns it, and does nothing when it is empty.

namespace BaseFramework::ComponentExtension {

auto Active(auto self) {
  if (self) self->node().setActive(true);
  return self;
}
auto Inactive(auto self) {
  if (self) self->node().setActive(false);
  return self;
}
// By number or by name.
auto Layer(auto self, const auto& layer) {
  if (self) SceneObjectExtension::Layer(self->node(), layer);
  return self;
}
auto ChangeCanvasSorting(auto self, std::string name, int order) {
  if (self) Lexivo::SceneObjectExtension::ChangeCanvasSorting(self->node(), std::move(name), order);
  return self;
}
auto ChangeCanvasUnsorting(auto self) {
  if (auto* canvas = self ? self->node().template Get<Canvas>() : nullptr) canvas->setOverrideSorting(false);
  return self;
}
auto DestroySceneObj(auto self, float defaultDelay = 0) {
  if (self) self->node().Destroy(defaultDelay);
  return self;
}
// The T on the same node stops at once; like everything else it is freed at the end of the frame.
template <class T>
auto RemoveComponent(auto self) {
  if (T* part = self ? self->node().template Get<T>() : nullptr) {
    part->setEnabled(false);
    part->StopRoutines();
    part->CancelTimedCalls();
    part->Remove();
  }
  return self;
}

}  // namespace BaseFramework::ComponentExtension

namespace BaseFramework::BehaviourExtension {

auto Enable(auto self) {
  if (self) self->setEnabled(true);
  return self;
}
auto Disable(auto self) {
  if (self) self->setEnabled(false);
  return self;
}
// Switches the T on the same node.
template <class T>
auto EnableBehaviour(auto self, bool isEnable) {
  if (self) SceneObjectExtension::EnableBehaviour<T>(self->node(), isEnable);
  return self;
}

}  // namespace BaseFramework::BehaviourExtension

namespace BaseFramework::GraphicExtension {

auto Color(auto self, engine::Color color) {
  if (self) self->setColor(color);
  return self;
}
auto ColorRed(auto self, float r) { return self ? Color(self, ColorExtension::NewR(self->color(), r)) : self; }
auto ColorGreen(auto self, float g) { return self ? Color(self, ColorExtension::NewG(self->color(), g)) : self; }
auto ColorBlue(auto self, float b) { return self ? Color(self, ColorExtension::NewB(self->color(), b)) : self; }
auto ColorAlpha(auto self, float a) { return self ? Color(self, ColorExtension::NewA(self->color(), a)) : self; }

}  // namespace BaseFramework::GraphicExtension

namespace BaseFramework::ImageExtension {

auto FillAmount(auto self, float fillAmount) {
  if (self) self->setFillAmount(fillAmount);
  return self;
}

}  // namespace BaseFramework::ImageExtension

// These take a node as well.
namespace BaseFramework::ObjectExtension {

template <class T>
T* As(const auto& self) {
  return self ? dynamic_cast<T*>(&*self) : nullptr;
}
auto KeepAcrossScenes(auto self) {
  if (self) self->node().KeepAcrossScenes();
  return self;
}
// Copies the whole node, and returns what stands for `self` in the copy.
auto CreateCopy(auto self) -> decltype(self) {
  using T = std::remove_reference_t<decltype(*self)>;
  if (!self) return nullptr;
  if constexpr (std::same_as<T, Node>) {
    return &Copy(*self);
  } else {
    return Copy(self->node()).template Get<T>();
  }
}
auto Name(auto self, std::string name) {
  if (self) self->node().setName(std::move(name));
  return self;
}
// Of a component, only the component goes.
auto Destroy(auto self, float defaultDelay = 0) {
  if (!self) return self;
  if constexpr (std::same_as<decltype(*self), Node&>) {
    self->Destroy(defaultDelay);
  } else if (defaultDelay > 0) {
    self->After(defaultDelay, [self] { self->Remove(); });
  } else {
    self->Remove();
  }
  return self;
}

}  // namespace BaseFramework::ObjectExtension

namespace BaseFramework::objectExtension {

// Null when the value is no T.
template <class T>
const T* As(const std::any& self) {
  return std::any_cast<T>(&self);
}

}  // namespace BaseFramework::objectExtension
