// SPDX-License-Identifier: MIT
// The save's rewrite of configurations of 10 KB, 10 MB and 200 MB, against the floor of copying
// the same file and syncing the copy: one streaming pass that must reach the disk.
//   save_bench DIRECTORY   (on the disk to be measured; the files are made there)
#include "CollectingReporter.h"
#include "Stats.h"
#include "config/SaveGamma.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string directory;

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string here.
std::string sizeDirectory(std::size_t size) {
    std::string path = directory;
    path.append("/").append(std::to_string(size));
    return path;
}

std::string configFor(std::size_t size) {
    return sizeDirectory(size).append("/XF86Config-4");
}

std::string nameFor(const char *what, std::size_t size) {
    return std::string(what).append("/").append(std::to_string(size));
}

void makeConfiguration(std::size_t size) {
    std::filesystem::create_directories(sizeDirectory(size));
    std::ofstream out(configFor(size), std::ios::binary | std::ios::trunc);
    std::string text =
        "Section \"Monitor\"\n\tIdentifier \"mon\"\n\tGamma 1.0\n"
        "\tHorizSync 31.5 - 64.3\n\tVertRefresh 50 - 90\n\tGamma 1 1 1\nEndSection\n";
    const std::string filler =
        "# a hand-written comment line of ordinary length, kept by the save\n";
    while (text.size() + filler.size() <= size)
        text += filler;
    out << text;
}

void save(benchmark::State &state, std::size_t size) {
    const config::ConfigPaths paths = config::pathsFor(configFor(size));
    for (auto _ : state)
        if (!config::saveGamma(paths, {1.2f, 1.0f, 0.85f}))
            state.SkipWithError("save failed");
    state.SetBytesProcessed(state.iterations() * std::int64_t(size));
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

void copyFloor(benchmark::State &state, std::size_t size) {
    for (auto _ : state)
        copyAndSync(configFor(size), configFor(size) + ".copy");
    state.SetBytesProcessed(state.iterations() * std::int64_t(size));
}

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_bench DIRECTORY\n");
        return 2;
    }
    directory = argv[1];
    const std::size_t sizes[] = {10'000, 10'000'000, 200'000'000};
    for (std::size_t size : sizes) {
        makeConfiguration(size);
        for (auto *bench : {benchmark::RegisterBenchmark(nameFor("save", size).c_str(), save, size),
                            benchmark::RegisterBenchmark(nameFor("copy_fsync_floor", size).c_str(),
                                                         copyFloor, size)})
            bench->Repetitions(10)
                ->Iterations(size > 1'000'000 ? 1 : 20)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
    }
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
    for (std::size_t size : sizes) {
        const std::string what = std::string("save throughput, ")
                                     .append(std::to_string(size / 1000))
                                     .append(" KB (MiB/s)");
        printRatio(what.c_str(), reporter.throughputMiB[nameFor("save", size)],
                   reporter.throughputMiB[nameFor("copy_fsync_floor", size)],
                   size == sizes[2] ? 0.7 : 0.0, true);
    }
    return 0;
}
