/*
 * Compares floats through Eq, which the other five functions consult first.
 */
#pragma once

#include <cmath>
#include <limits>

namespace BaseFramework::FloatExtension {

// The tolerance is the smallest positive float, so only a difference of zero passes: 1 and
// 1.0000001 are unequal.
inline bool Eq(float self, float target) { return std::abs(self - target) < std::numeric_limits<float>::denorm_min(); }
inline bool Ne(float self, float target) { return !Eq(self, target); }
inline bool Lt(float self, float target) { return Ne(self, target) && self < target; }
inline bool Gt(float self, float target) { return Ne(self, target) && self > target; }
inline bool Le(float self, float target) { return Eq(self, target) || self <= target; }
inline bool Ge(float self, float target) { return Eq(self, target) || self >= target; }

}  // namespace BaseFramework::FloatExtension
