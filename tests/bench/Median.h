#pragma once

#include <algorithm>
#include <vector>

// The middle of the timings: one slow outlier (a page fault, a flush) does not move it.
inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
