#pragma once

#include <vector>

#include "framework/prelude.h"

// A uniform Catmull-Rom spline through the points of a path.
namespace Lexivo::EzPath {

// `smooth` points for each given one, from the first to the last. Fewer than two points come back as they are.
std::vector<Vec3> GetSmoothPoints(const std::vector<Vec3>& points, int smooth = 10);
// The path, of at least two points, with one more at either end; a closed path continues round its loop.
std::vector<Vec3> PathControlPointGenerator(const std::vector<Vec3>& path);
// The point at `t`, from 0 to 1, for such control points.
Vec3 Interp(const std::vector<Vec3>& pts, float t);

// GetSmoothPoints for a path that changes every frame: it keeps its memory, and its result lasts until the next call.
class Smoother {
 public:
  const std::vector<Vec3>& operator()(const std::vector<Vec3>& points, int smooth = 10);

 private:
  std::vector<Vec3> controls_;
  std::vector<Vec3> curve_;
};

}  // namespace Lexivo::EzPath

namespace Lexivo::EzBezier {

// Quadratic, despite its name: from `p0` to `p2`, drawn towards `p1`.
Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
// `segmentNum` points, without the start and with the end.
std::vector<Vec3> GetBeizerList(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint, int segmentNum);

}  // namespace Lexivo::EzBezier
