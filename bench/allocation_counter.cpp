/*
 * Replaces the global operator new and delete so that each allocation raises a tally of its own
 * thread, from which an AllocationCounter subtracts the value it noted when it was made.
 */
#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::int64_t allocations = 0;
}  // namespace

// The standard library's array and non-throwing forms come through these.
void* operator new(std::size_t size) {
  ++allocations;
  // malloc may answer a size of zero with null, which would pass for a failure here, so one byte
  // is asked for.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace bench {

AllocationCounter::AllocationCounter() : start_(allocations) {}

std::int64_t AllocationCounter::count() const { return allocations - start_; }

void AllocationCounter::Report(benchmark::State& state) const {
  const auto total = static_cast<double>(count());
  state.counters["allocations"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

}  // namespace bench
