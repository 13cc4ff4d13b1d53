// SPDX-License-Identifier: MIT
// Save pressed in the window, run as root so that the window saves itself, against the floor of
// the same save in a process of its own (what the helper does for a normal user, without
// pkexec): the window must cost no more than the helper on the same file.
//   window_save_bench DIRECTORY [SHAPE]   (a shape of Configurations.h; bulk-in-target unless
//                                          given)
#include "AgainstFloor.h"
#include "Configurations.h"
#include "LoadedInterface.h"

#include <QApplication>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char **environ;

namespace {

shell::LoadedInterface *loaded = nullptr;
std::string configuration;
std::string saveOnce;

void windowSave(benchmark::State &state) {
    for (auto _ : state)
        loaded->controller.save(nullptr);
}

void ownProcessSave(benchmark::State &state) {
    char *argv[] = {saveOnce.data(), configuration.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = -1;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the save");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}

} // namespace

int main(int argc, char **argv) {
    // On the display bench/run.sh starts, as a user sees it; offscreen without one.
    if (!std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: window_save_bench DIRECTORY [SHAPE]\n");
        return 2;
    }
    const std::string shape = argc == 3 ? argv[2] : "bulk-in-target";
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "window-save";
    std::filesystem::create_directories(folder);
    configuration = (folder / "XF86Config-4").string();
    bench::makeConfiguration(configuration, shape);
    saveOnce = (std::filesystem::path(argv[0]).parent_path() / "bench_save_once").string();

    // Without the display's outputs, so that the window saves the screen's gamma alone, as the
    // process beside it does: with outputs on, a save for all displays keeps each one's own gamma
    // too, and reads the files for their Monitor-<output> options, every line of their Monitor
    // sections (on this shape about five times as long).
    shell::LoadedInterface interface(config_save::pathsFor(configuration),
                                     {(folder / "autostart" / "entry.desktop").string(), true, {}},
                                     std::nullopt, save_client::installedSaver(), nullptr);
    loaded = &interface;
    const std::string what =
        "save from the window against the same save in its own process, " + shape + ", 150 MB (ms)";
    runAgainstFloor("window_save", windowSave, "own_process_save", ownProcessSave,
                    {10, 1, benchmark::kMillisecond}, what.c_str(), 1.0);
    std::filesystem::remove_all(folder);
    return 0;
}
