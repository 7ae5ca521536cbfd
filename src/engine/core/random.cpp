/*
 * Draws all numbers from one shared 64-bit Mersenne Twister, so the order of calls decides what
 * each caller gets.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/static.h"

namespace engine::Random {
namespace {
Static<std::mt19937_64> generator;
}

void Seed(std::uint64_t seed) { generator->seed(seed); }

// The standard distribution includes both ends, hence `max - 1`: Int(0, 3) gives 0, 1 or 2.
int Int(int min, int max) { return min < max ? std::uniform_int_distribution(min, max - 1)(*generator) : min; }

float Float(float min, float max) { return min + (max - min) * std::uniform_real_distribution<float>()(*generator); }

}  // namespace engine::Random
