// SPDX-License-Identifier: MIT
// The save of a large configuration against two floors: copying the same file with 64 KiB reads
// and writes and syncing the copy, one streaming pass that must reach the disk; and cp, which
// lets the kernel copy, then syncing its copy. A save of a Gamma line as long as the one before
// is measured apart from one that changes the line's length, which must copy the rest again. The
// shapes are those of Configurations.h; each is made, measured and removed in turn.
//   save_bench DIRECTORY LABEL   (DIRECTORY on the file system to be measured; LABEL names it)
#include "CollectingReporter.h"
#include "Configurations.h"
#include "Stats.h"
#include "config_save/ServerSave.h"
#include "support/SaveGamma.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using bench::kConfigurationSize;

std::string directory;

std::string configFor(const std::string &shape) {
    return directory + "/" + shape + "/XF86Config-4";
}

void makeConfiguration(const std::string &shape) {
    std::filesystem::create_directories(std::filesystem::path(configFor(shape)).parent_path());
    bench::makeConfiguration(configFor(shape), shape);
}

// Each save writes the same gamma as the one before, or, `lengthening`, one whose line is
// longer or shorter than the last, so that all that follows the line moves.
void save(benchmark::State &state, const std::string &shape, bool lengthening) {
    const config_save::ConfigPaths paths = config_save::pathsFor(configFor(shape));
    bool high = false;
    for (auto _ : state) {
        high = lengthening && !high;
        const gamma_values::GammaTriple triple = high
                                                     ? gamma_values::GammaTriple{10.0f, 1.0f, 0.85f}
                                                     : gamma_values::GammaTriple{1.2f, 1.0f, 0.85f};
        if (!saveGamma(paths, triple).finished())
            state.SkipWithError("the save did not finish");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kConfigurationSize));
}

std::string saveOnce;

// The peak memory of one save of the configuration, in its own process, in MiB.
double peakMiB(const std::string &config) {
    char *argv[] = {saveOnce.data(), const_cast<char *>(config.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started)
        return 0;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The peak memory of a save of the shape against that of a save of a small file.
std::string memoryRow(const std::string &shape, const std::string &label) {
    makeConfiguration("small");
    const double base = peakMiB(configFor("small")), peak = peakMiB(configFor(shape));
    std::filesystem::remove_all(std::filesystem::path(configFor("small")).parent_path());
    char row[256];
    std::snprintf(row, sizeof row,
                  "| save peak memory, %s, 150 MB on %s (MiB) | %.1f | %.1f (a small file) | "
                  "%+.1f MiB | ≤ +2 MiB%s |\n",
                  shape.c_str(), label.c_str(), peak, base, peak - base,
                  peak - base <= 2 ? "" : " (missed)");
    return row;
}

void copyAndSync(const std::string &from, const std::string &to) {
    const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    char buffer[64 * 1024];
    ssize_t n;
    while ((n = read(in, buffer, sizeof buffer)) > 0)
        if (write(out, buffer, std::size_t(n)) != n)
            break;
    fsync(out);
    close(out);
    close(in);
}

// cp as a user runs it, then the copy synced, as the save syncs the file it writes.
void cpAndSync(const std::string &from, const std::string &to) {
    char *argv[] = {const_cast<char *>("cp"), const_cast<char *>(from.c_str()),
                    const_cast<char *>(to.c_str()), nullptr};
    pid_t pid = -1;
    if (posix_spawnp(&pid, "cp", nullptr, nullptr, argv, environ) != 0)
        return;
    int status = 0;
    waitpid(pid, &status, 0);
    const int copy = open(to.c_str(), O_RDONLY | O_CLOEXEC);
    fsync(copy);
    close(copy);
}

void cpFloor(benchmark::State &state, const std::string &shape) {
    for (auto _ : state)
        cpAndSync(configFor(shape), configFor(shape) + ".cp");
    state.SetBytesProcessed(state.iterations() * std::int64_t(kConfigurationSize));
}

void copyFloor(benchmark::State &state, const std::string &shape) {
    for (auto _ : state)
        copyAndSync(configFor(shape), configFor(shape) + ".copy");
    state.SetBytesProcessed(state.iterations() * std::int64_t(kConfigurationSize));
}

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: save_bench DIRECTORY LABEL\n");
        return 2;
    }
    directory = argv[1];
    const std::string label = argv[2];
    saveOnce = (std::filesystem::path(argv[0]).parent_path() / "bench_save_once").string();
    std::vector<std::string> rows;
    for (const std::string &shape : bench::configurationShapes()) {
        makeConfiguration(shape);
        // The file just made reaches the disk first, so its writeback does not slow the runs.
        ::sync();
        for (auto *bench :
             {benchmark::RegisterBenchmark(("save/" + shape).c_str(), save, shape, false),
              benchmark::RegisterBenchmark(("save_lengthening/" + shape).c_str(), save, shape,
                                           true),
              benchmark::RegisterBenchmark(("copy_fsync_floor/" + shape).c_str(), copyFloor, shape),
              benchmark::RegisterBenchmark(("cp_fsync_floor/" + shape).c_str(), cpFloor, shape)})
            bench->Repetitions(10)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
        CollectingReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::ClearRegisteredBenchmarks();
        const std::vector<double> &saved = reporter.throughputMiB["save/" + shape];
        const std::string what = "save throughput, " + shape + ", 150 MB on " + label + " (MiB/s)";
        rows.push_back(ratioRow(what.c_str(), saved,
                                reporter.throughputMiB["copy_fsync_floor/" + shape], 0.8, true));
        const std::string againstCp = "save against cp, " + shape + ", on " + label + " (MiB/s)";
        const std::vector<double> &cp = reporter.throughputMiB["cp_fsync_floor/" + shape];
        rows.push_back(ratioRow(againstCp.c_str(), saved, cp, 0.9, true));
        const std::string lengthening =
            "save of a longer or shorter line against cp, " + shape + ", on " + label + " (MiB/s)";
        rows.push_back(ratioRow(lengthening.c_str(),
                                reporter.throughputMiB["save_lengthening/" + shape], cp, 0.9,
                                true));
        rows.push_back(memoryRow(shape, label));
        std::filesystem::remove_all(std::filesystem::path(configFor(shape)).parent_path());
    }
    for (const std::string &row : rows)
        std::fputs(row.c_str(), stdout);
    return 0;
}
