#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

// A smooth line with round ends and joins. A translucent one does not darken where it crosses itself.
class LineRenderer : public Graphic {
 public:
  void Draw(DrawList& list) override;

  // In the world; the node's transform plays no part. A single point shows as a dot.
  std::vector<Vec3> points;
  float width = 24;  // In canvas units.
};

}  // namespace engine
