#pragma once

#include <cstdint>
#include <random>
#include <utility>

namespace content {

// Seeded choices that are the same with every compiler, which the standard distributions and shuffle are not.
class Random {
 public:
  explicit Random(uint32_t seed) : engine_(seed) {}

  // From 0 to `count` - 1.
  int Below(int count) { return static_cast<int>(engine_() % count); }

  template <typename List>
  void Shuffle(List& list) {
    for (int left = static_cast<int>(list.size()); left > 1; --left) std::swap(list[left - 1], list[Below(left)]);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace content
