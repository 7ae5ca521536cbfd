#pragma once

#include <cstdint>

// The game's one source of chance, seeded at the launch so that a run can be repeated. Main thread only.
namespace engine::Random {

void Seed(std::uint64_t seed);
// From `min` up to but not including `max`; `min` when the range is empty.
int Int(int min, int max);
float Float(float min = 0, float max = 1);

}  // namespace engine::Random
