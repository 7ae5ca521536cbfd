#pragma once

#include "framework/prelude.h"

// Copies of a value with one component replaced.

namespace BaseFramework::Vector2Extension {
inline Vec2 NewX(Vec2 self, float x) { return {x, self.y}; }
inline Vec2 NewY(Vec2 self, float y) { return {self.x, y}; }
}  // namespace BaseFramework::Vector2Extension

namespace BaseFramework::Vector3Extension {
inline Vec3 NewX(Vec3 self, float x) { return {x, self.y, self.z}; }
inline Vec3 NewY(Vec3 self, float y) { return {self.x, y, self.z}; }
inline Vec3 NewZ(Vec3 self, float z) { return {self.x, self.y, z}; }
}  // namespace BaseFramework::Vector3Extension

namespace BaseFramework::ColorExtension {
inline Color NewR(Color self, float r) { return {r, self.g, self.b, self.a}; }
inline Color NewG(Color self, float g) { return {self.r, g, self.b, self.a}; }
inline Color NewB(Color self, float b) { return {self.r, self.g, b, self.a}; }
inline Color NewA(Color self, float a) { return self.WithAlpha(a); }
}  // namespace BaseFramework::ColorExtension
