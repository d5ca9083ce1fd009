// What the benchmarks over many seeds share: how many, and the median.
#pragma once

#include <algorithm>
#include <vector>

namespace qx::bench {

// The demonstration is timed with the seeds 0 to 199.
inline constexpr int kSeeds = 200;

inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace qx::bench
