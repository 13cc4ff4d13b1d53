// SPDX-License-Identifier: MIT
// Whole-process figures for the benchmarks.
//   measure startup RUNS PROGRAM FLOOR [WHERE]   time from exec to the first window mapped,
//                                        and peak memory, alternating the two programs; WHERE
//                                        names the display's shape in the figures' names
//   measure rss PROGRAM ARGS...          peak memory of one run to its end
#include "Stats.h"

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

pid_t spawn(char *const argv[]) {
    pid_t pid = -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

double peakMiB(pid_t pid) {
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return usage.ru_maxrss / 1024.0;
}

struct StartupRun {
    double milliseconds;
    double peakMiB;
};

// Starts the program and waits for the X server to map its first top-level window.
StartupRun timeStartup(Display *display, const char *program) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);
    char *argv[] = {const_cast<char *>(program), nullptr};
    const auto start = Clock::now();
    const pid_t pid = spawn(argv);
    XEvent event;
    do
        XNextEvent(display, &event);
    while (event.type != MapNotify);
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
    kill(pid, SIGKILL);
    return {elapsed.count(), peakMiB(pid)};
}

int startup(int runs, const char *program, const char *floor, const std::string &where) {
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "measure: cannot open the display\n");
        return 1;
    }
    std::vector<double> time[2], memory[2];
    const char *programs[2] = {program, floor};
    timeStartup(display, program); // warm the file cache for both
    timeStartup(display, floor);
    for (int i = 0; i < runs; ++i) {
        for (int which : {i % 2, 1 - i % 2}) {
            const StartupRun run = timeStartup(display, programs[which]);
            time[which].push_back(run.milliseconds);
            memory[which].push_back(run.peakMiB);
        }
    }
    XCloseDisplay(display);
    const std::string shape = where.empty() ? "" : ", " + where;
    printRatio(("start-up to window mapped" + shape + " (ms)").c_str(), time[0], time[1], 1.05);
    printRatio(("start-up peak memory" + shape + " (MiB)").c_str(), memory[0], memory[1], 1.05);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    if ((argc == 5 || argc == 6) && std::strcmp(argv[1], "startup") == 0)
        return startup(std::stoi(argv[2]), argv[3], argv[4], argc == 6 ? argv[5] : "");
    if (argc >= 3 && std::strcmp(argv[1], "rss") == 0) {
        const pid_t pid = spawn(argv + 2);
        std::printf("%.1f\n", peakMiB(pid));
        return 0;
    }
    std::fprintf(stderr, "usage: measure startup RUNS PROGRAM FLOOR [WHERE] | measure rss PROGRAM "
                         "ARGS...\n");
    return 2;
}
