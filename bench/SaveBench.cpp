// SPDX-License-Identifier: MIT
// The save of a large configuration with the Monitor section it writes into first, in the
// middle, last, and without a VertRefresh entry, against the floor of copying the same file and
// syncing the copy: one streaming pass that must reach the disk.
//   save_bench DIRECTORY LABEL   (DIRECTORY on the file system to be measured; the files are
//                                 made there; LABEL names it in the table)
#include "CollectingReporter.h"
#include "Stats.h"
#include "config_save/SaveGamma.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr std::size_t kSize = 150'000'000;
const char *const kShapes[] = {"first", "middle", "last", "absent"};

std::string directory;

std::string shapeDirectory(const std::string &shape) {
    std::string path = directory;
    return path.append("/").append(shape);
}

std::string configFor(const std::string &shape) {
    return shapeDirectory(shape).append("/XF86Config-4");
}

// About kSize bytes of ordinary comment lines with the Monitor section the screen uses at the
// given place, and the Screen section that names it last, as configurations have it: the save
// must read the whole file to find the section. "absent": the section has no VertRefresh
// entry, so the Gamma line follows its Identifier.
void makeConfiguration(const std::string &shape) {
    std::filesystem::create_directories(shapeDirectory(shape));
    const std::string monitor =
        "Section \"Monitor\"\n\tIdentifier \"mon\"\n\tHorizSync 31.5 - 64.3\n" +
        std::string(shape == "absent" ? "" : "\tVertRefresh 50 - 90\n") + "\tGamma 1 1 1\n" +
        "EndSection\n";
    const std::string screen = "Section \"Screen\"\n\tIdentifier \"scr\"\n\tMonitor \"mon\"\n"
                               "EndSection\n";
    const std::string filler =
        "# a hand-written comment line of ordinary length, kept by the save\n";
    const std::size_t lines = (kSize - monitor.size() - screen.size()) / filler.size();
    const std::size_t before = shape == "first" ? 0 : shape == "middle" ? lines / 2 : lines;
    std::ofstream out(configFor(shape), std::ios::binary | std::ios::trunc);
    for (std::size_t i = 0; i < lines; ++i) {
        if (i == before)
            out << monitor;
        out << filler;
    }
    if (before == lines)
        out << monitor;
    out << screen;
}

void save(benchmark::State &state, const std::string &shape) {
    const config::ConfigPaths paths = config::pathsFor(configFor(shape));
    for (auto _ : state) {
        if (!config::saveGamma(paths, {1.2f, 1.0f, 0.85f}).finished())
            state.SkipWithError("the save did not finish");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kSize));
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

void copyFloor(benchmark::State &state, const std::string &shape) {
    for (auto _ : state)
        copyAndSync(configFor(shape), configFor(shape) + ".copy");
    state.SetBytesProcessed(state.iterations() * std::int64_t(kSize));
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
    for (const std::string shape : kShapes) {
        makeConfiguration(shape);
        for (auto *bench : {benchmark::RegisterBenchmark(("save/" + shape).c_str(), save, shape),
                            benchmark::RegisterBenchmark(("copy_fsync_floor/" + shape).c_str(),
                                                         copyFloor, shape)})
            bench->Repetitions(10)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
    }
    // The 600 MB just made reach the disk first, so their writeback does not slow the runs.
    ::sync();
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
    for (const std::string shape : kShapes) {
        const std::string where = shape == "absent" ? "VertRefresh absent" : "target " + shape;
        const std::string what = "save throughput, " + where + ", 150 MB on " + label + " (MiB/s)";
        printRatio(what.c_str(), reporter.throughputMiB["save/" + shape],
                   reporter.throughputMiB["copy_fsync_floor/" + shape], 0.85, true);
    }
    return 0;
}
