// SPDX-License-Identifier: MIT
// gammatune-keeper [--display DISPLAY]: keeps each monitor's gamma for the session (see
// gamma_keeper::runKeeper); `gammatune --keep` runs it with the display it was given.
#include "gamma_keeper/Keeper.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
    gamma_keeper::KeeperSetup setup;
    for (int i = 1; i < argc; ++i) {
        const bool display =
            std::strcmp(argv[i], "--display") == 0 || std::strcmp(argv[i], "-display") == 0;
        if (display && i + 1 < argc) {
            setup.display = argv[++i];
            continue;
        }
        std::fprintf(stderr, "gammatune: the keeper takes --display DISPLAY alone, not \"%s\"\n",
                     argv[i]);
        return 2;
    }
    setup.user = login_entry::currentUser();
    setup.places = config_save::systemConfigPlaces();
    return gamma_keeper::runKeeper(setup);
}
