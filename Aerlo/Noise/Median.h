#pragma once

#include <algorithm>
#include <vector>

namespace aerlo {

// The middle value after sorting; the mean of the middle pair for an even count; 0 for no values.
inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace aerlo
