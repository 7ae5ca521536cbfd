#pragma once

#include <algorithm>
#include <vector>

namespace bench {

// The value of a field that `percent` of the samples do not exceed. There must be at least one sample.
template <class Sample>
double Percentile(std::vector<Sample> samples, double Sample::*field, int percent) {
  const auto nth = samples.begin() + (samples.size() * percent + 99) / 100 - 1;
  std::ranges::nth_element(samples, nth, {}, field);
  return (*nth).*field;
}

}  // namespace bench
