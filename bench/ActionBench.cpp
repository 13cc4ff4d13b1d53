// SPDX-License-Identifier: MIT
// One channel action, from the user's key press on the red slider to the action's return,
// against the floor of running the same xgamma command through the shell directly. Needs a
// display with gamma support (bench/run.sh starts one).
#include "AgainstFloor.h"
#include "LoadedInterface.h"

#include <QApplication>
#include <QKeyEvent>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

shell::LoadedInterface *loaded = nullptr;

void channelAction(benchmark::State &state) {
    int presses = 0;
    for (auto _ : state) {
        // Right then Left, so the slider goes back and forth between two values.
        QKeyEvent press(QEvent::KeyPress, presses++ % 2 ? Qt::Key_Left : Qt::Key_Right,
                        Qt::NoModifier);
        QApplication::sendEvent(loaded->ui.rgamma, &press);
    }
}

void shellFloor(benchmark::State &state) {
    int runs = 0;
    for (auto _ : state) {
        const int ignored =
            std::system(runs++ % 2 ? "xgamma -rgamma 1.300" : "xgamma -rgamma 1.310");
        benchmark::DoNotOptimize(ignored);
    }
}

} // namespace

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    std::string dir = "/tmp/gammatune-bench-XXXXXX";
    if (!mkdtemp(dir.data()))
        return 1;
    shell::LoadedInterface interface(config_save::pathsFor(dir + "/XF86Config-4"));
    loaded = &interface;
    interface.controller.rgamma->setGammaValue(1.3f);

    benchmark::Initialize(&argc, argv);
    runAgainstFloor("channel_action", channelAction, "shell_floor", shellFloor,
                    {20, 40, benchmark::kMillisecond}, "channel action, key press to return (ms)",
                    1.05);
    rmdir(dir.c_str());
    return 0;
}
