// SPDX-License-Identifier: MIT
// The save of a large configuration against the floor of copying the same file with 64 KiB reads
// and writes and syncing the copy: one streaming pass that must reach the disk. The shapes are
// those long files have:
//   comment-lines   comment lines at the left edge, the target Monitor section first;
//   indented        indented comment lines inside another section;
//   entry-lines     Option lines of a Device section;
//   bulk-in-target  ModeLines and indented comments inside the target section itself;
//   named-at-end    the target the second Monitor section, named by the Screen section at the
//                   very end of the file, after the first.
// In every shape the Screen section that names the target comes last, so the whole file must be
// read before the target is known. Each shape is made, measured and removed in turn.
//   save_bench DIRECTORY LABEL   (DIRECTORY on the file system to be measured; LABEL names it)
#include "CollectingReporter.h"
#include "Stats.h"
#include "config_save/SaveGamma.h"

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

constexpr std::size_t kSize = 150'000'000;
const char *const kShapes[] = {"comment-lines", "indented", "entry-lines", "bulk-in-target",
                               "named-at-end"};

std::string directory;

std::string configFor(const std::string &shape) {
    return directory + "/" + shape + "/XF86Config-4";
}

const std::string kMonitor = "Section \"Monitor\"\n\tIdentifier \"mon\"\n\tHorizSync 31.5 - 64.3\n"
                             "\tVertRefresh 50 - 90\n\tGamma 1 1 1\nEndSection\n";
const std::string kScreen =
    "Section \"Screen\"\n\tIdentifier \"scr\"\n\tMonitor \"mon\"\nEndSection\n";

// Writes `line` (several lines, in turn) until about `size` bytes are written.
void fill(std::ofstream &out, const std::string &lines, std::size_t size) {
    for (std::size_t written = 0; written < size; written += lines.size())
        out << lines;
}

void makeConfiguration(const std::string &shape) {
    std::filesystem::create_directories(std::filesystem::path(configFor(shape)).parent_path());
    std::ofstream out(configFor(shape), std::ios::binary | std::ios::trunc);
    const std::size_t bulk = kSize - 400;
    if (shape == "comment-lines") {
        out << kMonitor;
        fill(out, "# a hand-written comment line of ordinary length, kept by the save\n", bulk);
    } else if (shape == "indented") {
        out << kMonitor << "Section \"Device\"\n\tIdentifier \"card\"\n";
        fill(out, "    # an indented comment line, as the sections of long files have them\n",
             bulk);
        out << "EndSection\n";
    } else if (shape == "entry-lines") {
        out << kMonitor << "Section \"Device\"\n\tIdentifier \"card\"\n\tDriver \"modesetting\"\n";
        fill(out,
             "\tOption \"AccelMethod\" \"glamor\"\n\tOption \"TearFree\" \"true\"\n"
             "\tOption \"DRI\" \"3\"\n\tOption \"VariableRefresh\" \"true\"\n"
             "\tOption \"EnablePageFlip\" \"off\"\n\tOption \"SWcursor\" \"false\"\n"
             "\tOption \"Backlight\" \"intel_backlight\"\n\tBusID \"PCI:0:2:0\"\n",
             bulk);
        out << "EndSection\n";
    } else if (shape == "bulk-in-target") {
        out << "Section \"Monitor\"\n\tIdentifier \"mon\"\n\tHorizSync 31.5 - 64.3\n"
               "\tVertRefresh 50 - 90\n";
        std::string lines;
        for (int i = 0; i < 4; ++i)
            lines += "\t# a mode the panel takes, as its maker gives it in the manual\n";
        lines += "\tModeLine \"1920x1080\" 148.50 1920 2008 2052 2200 1080 1084 1089 1125 "
                 "+HSync +VSync\n";
        fill(out, lines, bulk);
        out << "\tGamma 1 1 1\nEndSection\n";
    } else {
        std::string old = kMonitor;
        old.replace(old.find("\"mon\""), 5, "\"old\"");
        out << old;
        fill(out, "# a hand-written comment line of ordinary length, kept by the save\n", bulk);
        out << kMonitor;
    }
    out << kScreen;
}

void save(benchmark::State &state, const std::string &shape) {
    const config::ConfigPaths paths = config::pathsFor(configFor(shape));
    for (auto _ : state) {
        if (!config::saveGamma(paths, {1.2f, 1.0f, 0.85f}).finished())
            state.SkipWithError("the save did not finish");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kSize));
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
    const std::string small = directory + "/small/XF86Config-4";
    std::filesystem::create_directories(directory + "/small");
    std::ofstream(small, std::ios::binary | std::ios::trunc) << kMonitor << kScreen;
    const double base = peakMiB(small), peak = peakMiB(configFor(shape));
    std::filesystem::remove_all(directory + "/small");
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
    saveOnce = (std::filesystem::path(argv[0]).parent_path() / "bench_save_once").string();
    std::vector<std::string> rows;
    for (const std::string shape : kShapes) {
        makeConfiguration(shape);
        // The file just made reaches the disk first, so its writeback does not slow the runs.
        ::sync();
        for (auto *bench : {benchmark::RegisterBenchmark(("save/" + shape).c_str(), save, shape),
                            benchmark::RegisterBenchmark(("copy_fsync_floor/" + shape).c_str(),
                                                         copyFloor, shape)})
            bench->Repetitions(10)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
        CollectingReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::ClearRegisteredBenchmarks();
        const std::string what = "save throughput, " + shape + ", 150 MB on " + label + " (MiB/s)";
        rows.push_back(ratioRow(what.c_str(), reporter.throughputMiB["save/" + shape],
                                reporter.throughputMiB["copy_fsync_floor/" + shape], 0.8, true));
        rows.push_back(memoryRow(shape, label));
        std::filesystem::remove_all(std::filesystem::path(configFor(shape)).parent_path());
    }
    for (const std::string &row : rows)
        std::fputs(row.c_str(), stdout);
    return 0;
}
