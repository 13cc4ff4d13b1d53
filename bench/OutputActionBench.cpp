// SPDX-License-Identifier: MIT
// One channel action on a single output, from the user's key press on the red slider to the
// action's return, against the floor of a bare program giving that output's CRTC the same
// ramp through Xlib's RandR (XRRSetCrtcGamma) and waiting for the server (XSync). The window
// adds its slider, its field, its log and its status line, and sends the ramp without waiting
// for the server's answer, which the event loop reads after the move. Needs a display with two
// outputs on, DUMMY1 the second (bench/run.sh makes one).
#include "AgainstFloor.h"
#include "BareRandr.h"
#include "LoadedInterface.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

constexpr const char *kOutput = "DUMMY1";
shell::LoadedInterface *loaded = nullptr;

void outputAction(benchmark::State &state) {
    int presses = 0;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, presses++ % 2 ? Qt::Key_Left : Qt::Key_Right,
                        Qt::NoModifier);
        QApplication::sendEvent(loaded->ui.rgamma, &press);
    }
}

BareRandr *bare = nullptr;

void randrFloor(benchmark::State &state) {
    int runs = 0;
    for (auto _ : state)
        bare->setRed(runs++ % 2 ? 1.0f : 1.01f);
}

} // namespace

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    std::string dir = "/tmp/gammatune-bench-XXXXXX";
    if (!mkdtemp(dir.data()))
        return 1;
    shell::LoadedInterface interface(config_save::pathsFor(dir + "/XF86Config-4"));
    loaded = &interface;
    QComboBox *chooser = interface.controller.display;
    const int output = chooser ? chooser->findText(QString::fromLatin1(kOutput)) : -1;
    BareRandr floor(kOutput);
    bare = &floor;
    if (output < 0 || !floor.ready()) {
        std::fprintf(stderr, "output_action_bench: the display has no output %s\n", kOutput);
        std::puts(
            "| output action, key press to return (ms) | not measured | not measured | — | — |");
        return 0;
    }
    chooser->setCurrentIndex(output);
    interface.controller.chooseDisplay(chooser);
    interface.controller.rgamma->setGammaValue(1.0f);
    // The log goes to standard error, as the program's does; the runs keep it out of the table.
    benchmark::Initialize(&argc, argv);
    runAgainstFloor("output_action", outputAction, "randr_floor", randrFloor,
                    {20, 200, benchmark::kMicrosecond}, "output action, key press to return (µs)",
                    1.10);
    rmdir(dir.c_str());
    return 0;
}
