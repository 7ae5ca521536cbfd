#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace Lexivo {

// A player's own chance, apart from the game's.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  // From `min` up to but not including `max`.
  int Int(int min, int max) { return std::uniform_int_distribution(min, max - 1)(engine_); }
  bool OneIn(int times) { return Int(0, times) == 0; }
  template <class Range>
  auto Among(const Range& range) {
    return *std::next(std::begin(range), Int(0, static_cast<int>(std::size(range))));
  }
  template <class T>
  T Among(std::initializer_list<T> list) {
    return Among<std::initializer_list<T>>(list);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace Lexivo
