// SPDX-License-Identifier: MIT
#pragma once

#include "login_entry/LoginEntry.h"

#include <string>

namespace wayland_keeper {

// Where the keeper on Wayland finds its compositor, its runtime folder and what it keeps.
struct WaylandSetup {
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string runtimeDir;     // XDG_RUNTIME_DIR
    login_entry::UserContext user;
};

// Keeps each output's gamma for the Wayland session: holds one gamma control an output, gives
// each the gamma the login entry keeps for it as soon as the compositor answers (an output that
// comes later too), follows the entry as it changes, and serves the windows on the keeper's
// socket (keeper_link). One keeper a session: a second one says so and ends with 0. It waits on
// the compositor, the socket, the entry's folder and its signals alone, with no timer. It ends
// on SIGTERM, SIGINT or SIGHUP, or when the compositor is gone, saying so in one line; the
// compositor then gives each output back its own gamma. The exit status: 0, or 1 where it
// cannot start (no runtime folder of the user's own, no compositor, no socket).
int runWaylandKeeper(const WaylandSetup &setup);

} // namespace wayland_keeper
