// SPDX-License-Identifier: MIT
// The keeper on Wayland, on the tests' own compositor with outputs of 1024 entries:
//   wayland_bench COMPOSITOR KEEPER
// A move on one output through the keeper's socket, from the window's line sent to the keeper's
// answer (the keeper builds the table, sends it in a sealed memory file and tells every window),
// against the floor of a bare client setting an output's table itself (built, put in a sealed
// memory file and sent), on a compositor of its own. Then the keeper's processor time over 10 s of
// idleness and its peak memory, read from /proc. Never fails on a timing.
#include "AgainstFloor.h"

#include "TestCompositor.h"

#include "keeper_link/Lines.h"
#include "wayland_gamma/GammaSession.h"

#include <wayland-client.h>

#include <cstdio>
#include <cstring>
#include <sys/inotify.h>

namespace {

wayland_test::WindowEnd *window = nullptr;
int tables = -1, floorTables = -1; // inotify on each compositor's tables

// Waits for the compositor to have a new table for DP-1 (it renames each into place).
bool applied(int tables) {
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        pollfd wait{tables, POLLIN, 0};
        if (poll(&wait, 1, 5000) != 1)
            return false;
        const ssize_t got = read(tables, buffer, sizeof buffer);
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->len > 0 && std::strcmp(event->name, "DP-1.table") == 0)
                return true;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}
wayland_gamma::GammaSession *bare = nullptr;

void keeperMove(benchmark::State &state) {
    int moves = 0;
    for (auto _ : state) {
        const float red = moves++ % 2 ? 1.0f : 1.01f;
        window->send(keeper_link::encode(keeper_link::WindowLine{
            keeper_link::Set{"DP-1", gamma_values::GammaTriple{red, 1, 1}}}));
        const std::string answer = keeper_link::encode(
            keeper_link::KeeperLine{keeper_link::OutputHeld{"DP-1", 1024, {red, 1, 1}}});
        if (!applied(tables) || !window->waitLine(answer.substr(0, answer.size() - 1))) {
            state.SkipWithError("the keeper did not answer");
            return;
        }
    }
}

void bareSet(benchmark::State &state) {
    int moves = 0;
    for (auto _ : state) {
        bare->set("DP-1", {moves++ % 2 ? 1.0f : 1.01f, 1, 1});
        if (!applied(floorTables)) {
            state.SkipWithError("the compositor took no table");
            return;
        }
        // The compositor's answer, which lets the next table go, out of the time.
        state.PauseTiming();
        wl_display_roundtrip(bare->display());
        state.ResumeTiming();
    }
}

// The user and system processor time of a process, in clock ticks.
long ticksOf(pid_t pid) {
    std::FILE *stat = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    long user = -1, system = -1;
    if (stat && std::fscanf(stat, "%*d %*s %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %ld %ld",
                            &user, &system) != 2)
        user = system = -1;
    if (stat)
        std::fclose(stat);
    return user + system;
}

// Its peak resident memory, in KiB.
long peakKiB(pid_t pid) {
    std::FILE *status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    long peak = -1;
    char line[256];
    while (status && std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld", &peak) == 1)
            break;
    if (status)
        std::fclose(status);
    return peak;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "wayland_bench: COMPOSITOR KEEPER are needed\n");
        return 2;
    }
    const std::string compositor = argv[1], keeperPath = argv[2];
    wayland_test::TestCompositor session(compositor, {{"DP-1", 1024}, {"DP-2", 1024}}, false);
    if (!session.up()) {
        std::fprintf(stderr, "wayland_bench: the compositor did not start\n");
        return 1;
    }
    wayland_test::Program &keeper = session.run({keeperPath});
    wayland_test::waitFor([&] { return std::filesystem::exists(session.keeperSocket()); });
    wayland_test::WindowEnd end(session.keeperSocket());
    // The floor on a compositor of its own, the keeper holding every output of the first.
    wayland_test::TestCompositor floorSession(compositor, {{"DP-1", 1024}}, false);
    wayland_gamma::GammaSession floor(floorSession.display());
    if (!end.waitLine("ready") || !floorSession.up() || !floor.start() ||
        floor.set("DP-1", {1, 1, 1}) != wayland_gamma::GammaSession::SetOutcome::Set) {
        std::fprintf(stderr, "wayland_bench: the keeper or the bare client did not start: %s\n",
                     keeper.said().c_str());
        return 1;
    }
    window = &end;
    tables = inotify_init1(IN_CLOEXEC);
    inotify_add_watch(tables, session.state().c_str(), IN_MOVED_TO);
    floorTables = inotify_init1(IN_CLOEXEC);
    inotify_add_watch(floorTables, floorSession.state().c_str(), IN_MOVED_TO);
    bare = &floor;
    std::vector<char *> options{argv[0]};
    options.insert(options.end(), argv + 3, argv + argc);
    int count = int(options.size());
    benchmark::Initialize(&count, options.data());
    runAgainstFloor("keeper_move", keeperMove, "bare_set_gamma", bareSet,
                    {20, 200, benchmark::kMicrosecond},
                    "Wayland: a move on one output through the keeper (µs)", 3.0);

    const long before = ticksOf(keeper.pid);
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const long after = ticksOf(keeper.pid);
    const long idleMs = (after - before) * 1000 / sysconf(_SC_CLK_TCK);
    const long peak = peakKiB(keeper.pid);
    std::printf("| Wayland keeper processor time over 10 s idle (ms) | %ld | – | – | 0 (%s) |\n",
                idleMs, idleMs == 0 ? "met" : "missed");
    std::printf("| Wayland keeper peak memory (MiB) | %.2f | – | – | – |\n", peak / 1024.0);
    return 0;
}
