// SPDX-License-Identifier: MIT
#pragma once

// Runs a benchmark of the program and one of its floor, each as often, and prints the row of
// their times' ratio.

#include "CollectingReporter.h"
#include "Stats.h"

#include <benchmark/benchmark.h>

#include <cstdio>

struct Timing {
    int repetitions;
    int iterations;
    benchmark::TimeUnit unit;
};

inline void runAgainstFloor(const char *program, void (*programBench)(benchmark::State &),
                            const char *floor, void (*floorBench)(benchmark::State &),
                            Timing timing, const char *what, double target) {
    for (auto *bench : {benchmark::RegisterBenchmark(program, programBench),
                        benchmark::RegisterBenchmark(floor, floorBench)})
        bench->Repetitions(timing.repetitions)
            ->Iterations(timing.iterations)
            ->Unit(timing.unit)
            ->UseRealTime();
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
    printRatio(what, reporter.times[program], reporter.times[floor], target);
}
