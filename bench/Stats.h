// SPDX-License-Identifier: MIT
#pragma once

// Median, min and max of a run of measurements, and their ratio against a floor measured in
// the same run. Nothing here fails on a timing: a missed target is only marked.

#include <algorithm>
#include <cstdio>
#include <vector>

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Prints "what | program median (min–max) | floor median (min–max) | ratio | target", the ratio
// being program over floor. A target of 0 means the figure has none.
inline void printRatio(const char *what, const std::vector<double> &program,
                       const std::vector<double> &floor, double target,
                       bool higherIsBetter = false) {
    if (program.empty() || floor.empty()) {
        std::printf("| %s | not measured | not measured | — | — |\n", what);
        return;
    }
    const auto [pMin, pMax] = std::minmax_element(program.begin(), program.end());
    const auto [fMin, fMax] = std::minmax_element(floor.begin(), floor.end());
    const double ratio = median(program) / median(floor);
    std::printf("| %s | %.2f (%.2f–%.2f) | %.2f (%.2f–%.2f) | %.3f | ", what, median(program),
                *pMin, *pMax, median(floor), *fMin, *fMax, ratio);
    if (target <= 0) {
        std::printf("— |\n");
        return;
    }
    const bool met = higherIsBetter ? ratio >= target : ratio <= target;
    std::printf("%s %.2f%s |\n", higherIsBetter ? "≥" : "≤", target, met ? "" : " (missed)");
}
