#pragma once

#include <string>

#include "engine/scene/node.h"

namespace engine {

class DrawList;

// Something that is drawn in its node's rectangle and may catch touches there.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  void setAlpha(float alpha) { color_.a = alpha; }

  // Called every frame while live; applies the node's world transform and world opacity itself.
  virtual void Draw(DrawList& list) = 0;

  // What it shows, for tools that describe the screen; empty when it shows none.
  virtual std::string SpriteName() const { return {}; }
  virtual std::string PlainText() const { return {}; }

  bool raycastTarget = false;

 private:
  Color color_;
};

}  // namespace engine
