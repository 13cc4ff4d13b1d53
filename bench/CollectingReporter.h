// SPDX-License-Identifier: MIT
#pragma once

// Prints Google Benchmark's usual table and keeps every repetition's figures, so the program
// and its floor can be set against each other afterwards.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class CollectingReporter : public benchmark::ConsoleReporter {
public:
    CollectingReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.run_name.function_name + run.run_name.args;
            times[name].push_back(run.GetAdjustedRealTime());
            const auto bytes = run.counters.find("bytes_per_second");
            if (bytes != run.counters.end())
                throughputMiB[name].push_back(bytes->second.value / (1024.0 * 1024.0));
        }
    }

    std::map<std::string, std::vector<double>> times;
    std::map<std::string, std::vector<double>> throughputMiB;
};
