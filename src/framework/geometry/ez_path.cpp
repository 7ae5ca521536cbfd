/*
 * Smooths paths and samples Bézier curves. A Smoother pads the path with PadPath, then runs Interp
 * over the padded points into curve_; GetSmoothPoints does the same with a temporary Smoother. The
 * Bézier functions share no state with them.
 */
#include "framework/geometry/ez_path.h"

#include <algorithm>

namespace Lexivo::EzPath {
namespace {

// An open path 0, 10 becomes -10, 0, 10, 20 by reflection. at(1) throws on a shorter path before
// size() - 2 could wrap.
void PadPath(const std::vector<Vec3>& path, std::vector<Vec3>& controls) {
  const Vec3 second = path.at(1);
  const Vec3 lastButOne = path[path.size() - 2];
  const bool closed = path.front() == path.back();
  controls.assign(1, closed ? lastButOne : 2.f * path.front() - second);
  controls.insert(controls.end(), path.begin(), path.end());
  controls.push_back(closed ? second : 2.f * path.back() - lastButOne);
}

}  // namespace

const std::vector<Vec3>& Smoother::operator()(const std::vector<Vec3>& points, int smooth) {
  if (points.size() < 2 || smooth < 1) return curve_ = points;
  PadPath(points, controls_);
  const int count = smooth * static_cast<int>(points.size());
  curve_.resize(count);
  for (int k = 1; k <= count; ++k) curve_[k - 1] = Interp(controls_, static_cast<float>(k) / count);
  // The first sample lies at t = 1 / count, not 0, so the exact start replaces it.
  curve_.front() = points.front();
  curve_.back() = points.back();
  return curve_;
}

std::vector<Vec3> GetSmoothPoints(const std::vector<Vec3>& points, int smooth) { return Smoother()(points, smooth); }

std::vector<Vec3> PathControlPointGenerator(const std::vector<Vec3>& path) {
  std::vector<Vec3> controls;
  PadPath(path, controls);
  return controls;
}

Vec3 Interp(const std::vector<Vec3>& pts, float t) {
  const int sections = static_cast<int>(pts.size()) - 3;
  // Keeps t = 1 in the last section, with u = 1. Five points make two sections, so t = 0.75 gives
  // i = 1 and u = 0.5.
  const int i = std::max(0, std::min(static_cast<int>(t * sections), sections - 1));
  const float u = t * sections - i;
  const Vec3 d = pts.at(i + 3), c = pts[i + 2], b = pts[i + 1], a = pts[i];
  return 0.5f * ((-a + 3.f * b - 3.f * c + d) * (u * u * u) + (2.f * a - 5.f * b + 4.f * c - d) * (u * u) +
                 (c - a) * u + 2.f * b);
}

}  // namespace Lexivo::EzPath

namespace Lexivo::EzBezier {

Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
  const float rest = 1 - t;
  return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

std::vector<Vec3> GetBeizerList(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint, int segmentNum) {
  std::vector<Vec3> points;
  // Four segments give t = 0.25, 0.5, 0.75 and 1.
  for (int i = 1; i <= segmentNum; ++i) {
    points.push_back(CalculateCubicBezierPoint(static_cast<float>(i) / segmentNum, startPoint, controlPoint, endPoint));
  }
  return points;
}

}  // namespace Lexivo::EzBezier
