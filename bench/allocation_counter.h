#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// Counts the calling thread's uses of operator new from its making on. Make it just before the timed loop.
class AllocationCounter {
 public:
  AllocationCounter();

  std::int64_t count() const;
  // Adds the column "allocations", per iteration.
  void Report(benchmark::State& state) const;

 private:
  std::int64_t start_;
};

}  // namespace bench
