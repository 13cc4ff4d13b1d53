// SPDX-License-Identifier: MIT
#pragma once

#include "config_save/ServerFiles.h"
#include "login_entry/LoginEntry.h"

#include <string>

namespace gamma_keeper {

// Where the keeper finds what it keeps, and the display it keeps it on.
struct KeeperSetup {
    std::string display; // empty: DISPLAY's
    login_entry::UserContext user;
    config_save::ConfigPlaces places;
};

// Keeps the gamma of each monitor on the display for the session: applies what the login entry
// keeps at once (all displays through xgamma, each monitor's own through RandR), and gives a
// monitor its gamma again (the entry's, else the one saved into the X server's configuration)
// each time it comes on (see OutputChanges). It follows the entry, giving what it keeps anew to
// the monitors on at once; it waits on the display and on the entry's folder alone, with no
// timer. It ends when its display closes, when another keeper has that display, or when nothing
// is kept or saved for any monitor; each is told in one line on standard error, as is every
// monitor given its gamma. The exit status: 0, or 1 where no display can be opened or waited on.
int runKeeper(const KeeperSetup &setup);

} // namespace gamma_keeper
