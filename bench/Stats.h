// SPDX-License-Identifier: MIT
#pragma once

// Median, min and max of a run of measurements, and their ratio against a floor measured in
// the same run. Nothing here fails on a timing: a missed target is only marked.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// "| what | program median (min–max) | floor median (min–max) | ratio | target |", the ratio
// being program over floor. A target of 0 means the figure has none.
inline std::string ratioRow(const char *what, const std::vector<double> &program,
                            const std::vector<double> &floor, double target,
                            bool higherIsBetter = false) {
    char row[512];
    if (program.empty() || floor.empty()) {
        std::snprintf(row, sizeof row, "| %s | not measured | not measured | — | — |\n", what);
        return row;
    }
    const auto [pMin, pMax] = std::minmax_element(program.begin(), program.end());
    const auto [fMin, fMax] = std::minmax_element(floor.begin(), floor.end());
    const double ratio = median(program) / median(floor);
    const bool met = higherIsBetter ? ratio >= target : ratio <= target;
    char verdict[64] = "—";
    if (target > 0)
        std::snprintf(verdict, sizeof verdict, "%s %.2f%s", higherIsBetter ? "≥" : "≤", target,
                      met ? "" : " (missed)");
    std::snprintf(row, sizeof row, "| %s | %.2f (%.2f–%.2f) | %.2f (%.2f–%.2f) | %.3f | %s |\n",
                  what, median(program), *pMin, *pMax, median(floor), *fMin, *fMax, ratio, verdict);
    return row;
}

inline void printRatio(const char *what, const std::vector<double> &program,
                       const std::vector<double> &floor, double target,
                       bool higherIsBetter = false) {
    std::fputs(ratioRow(what, program, floor, target, higherIsBetter).c_str(), stdout);
}
