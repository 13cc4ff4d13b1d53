// SPDX-License-Identifier: MIT
// gammatune-keeper [--display DISPLAY]: keeps each monitor's gamma for the session;
// `gammatune --keep` runs it with the display it was given. On a Wayland session (WAYLAND_DISPLAY
// set) with no X display given, it keeps each output's gamma through the compositor (see
// wayland_keeper::runWaylandKeeper), for XWayland has no gamma to set; else each monitor's of
// the X display (see gamma_keeper::runKeeper).
#include "gamma_keeper/Keeper.h"
#include "keeper_link/Places.h"
#include "wayland_keeper/WaylandKeeper.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
int keepOnWayland(const char *waylandDisplay) {
    wayland_keeper::WaylandSetup setup;
    setup.waylandDisplay = waylandDisplay;
    const char *runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    setup.runtimeDir = runtimeDir ? runtimeDir : "";
    setup.user = login_entry::currentUser();
    return wayland_keeper::runWaylandKeeper(setup);
}
} // namespace

int main(int argc, char **argv) {
    gamma_keeper::KeeperSetup setup;
    bool displayGiven = false;
    for (int i = 1; i < argc; ++i) {
        const bool display =
            std::strcmp(argv[i], "--display") == 0 || std::strcmp(argv[i], "-display") == 0;
        if (display && i + 1 < argc) {
            setup.display = argv[++i];
            displayGiven = true;
            continue;
        }
        std::fprintf(stderr, "gammatune: the keeper takes --display DISPLAY alone, not \"%s\"\n",
                     argv[i]);
        return 2;
    }
    if (const char *waylandDisplay = std::getenv("WAYLAND_DISPLAY");
        !displayGiven &&
        keeper_link::waylandSession(waylandDisplay, std::getenv("XDG_RUNTIME_DIR")))
        return keepOnWayland(waylandDisplay);
    setup.user = login_entry::currentUser();
    setup.places = config_save::systemConfigPlaces();
    return gamma_keeper::runKeeper(setup);
}
