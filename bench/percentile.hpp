#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace zarn::bench {

// The sample at fraction p (0.5 the median, 0.99 the p99) of the samples, which it reorders.
inline double Percentile(std::vector<double>& samples, double p) {
    if (samples.empty()) return 0.0;
    const auto at = samples.begin() + static_cast<std::ptrdiff_t>(p * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

}  // namespace zarn::bench
