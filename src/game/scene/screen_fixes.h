#pragma once

#include <vector>

#include "framework/prelude.h"

namespace Lexivo {

// Keeps a canvas that outlives the scenes in front of the one view of the world that the engine has.
class MainCameraCanvas : public Component {
 public:
  void SetMainCamera();

 private:
  void WhenCreated() override { SetMainCamera(); }
};

// Stretches decorative strips of light to the size of its own rectangle.
class LightFix : public Component {
 public:
  std::vector<Ref<Node>> verticals;
  std::vector<Ref<Node>> horizontals;

 private:
  void WhenStarted() override;
};

}  // namespace Lexivo
