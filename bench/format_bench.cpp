// Filling one number item, against fmt's own fixed form. Every log line with a number goes through here.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "framework/text/string_extension.h"

namespace bench {
namespace {

using BaseFramework::StringExtension::Format;

void Filling(benchmark::State& state, const char* format, double value) {
  for (auto _ : state) benchmark::DoNotOptimize(Format(format, value));
}
BENCHMARK_CAPTURE(Filling, fixed, "{0:F2}", 1.5);
BENCHMARK_CAPTURE(Filling, fixed_tiny, "{0:F2}", 1.2345e-300);
BENCHMARK_CAPTURE(Filling, fixed_huge, "{0:F2}", 1.2345e300);
BENCHMARK_CAPTURE(Filling, fixed_tie, "{0:F2}", 0.125);
BENCHMARK_CAPTURE(Filling, grouped, "{0:N}", 1234567.891);
BENCHMARK_CAPTURE(Filling, scientific, "{0:E}", 1234.5678);
BENCHMARK_CAPTURE(Filling, pattern, "{0:#,##0.00}", 1234567.891);
BENCHMARK_CAPTURE(Filling, shortest, "{0}", 1234.5678);

void FmtFixed(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(fmt::format("{:.2f}", 1.5));
}
BENCHMARK(FmtFixed);

}  // namespace
}  // namespace bench
