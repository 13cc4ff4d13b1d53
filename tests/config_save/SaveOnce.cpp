// SPDX-License-Identifier: MIT
// Saves a gamma into the configuration named on the command line and tells the outcome, as the
// program's Save does;
// the kill and concurrency tests run it, two at a time or killed at chosen moments.
//   save_once CONFIGURATION [RED GREEN BLUE]
// With --server-files for the configuration, it saves the screen's gamma where the X server
// reads it (the fixed system places: a test runs it in a private mount namespace), and prints
// the outcome line of each section it changed.
#include "config_save/SaveOutcomeLine.h"
#include "config_save/ServerSave.h"
#include "save_client/SaveReport.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv) {
    if (argc != 2 && argc != 5)
        return 2;
    gamma_values::GammaTriple triple{1.25f, 0.9f, 2.0f};
    if (argc == 5)
        triple = {std::strtof(argv[2], nullptr), std::strtof(argv[3], nullptr),
                  std::strtof(argv[4], nullptr)};
    if (std::string(argv[1]) == "--server-files") {
        bool saved = true;
        for (const config_save::SaveOutcome &outcome :
             config_save::saveToServer(config_save::systemConfigPlaces(), {{{}, triple}})) {
            std::fprintf(stderr, "%s\n", config_save::outcomeLine(outcome).c_str());
            save_client::reportSave(outcome,
                                    outcome.config.empty() ? outcome.path : outcome.config);
            saved = saved && outcome.saved();
        }
        return saved ? 0 : 1;
    }
    const config_save::ConfigPaths paths = config_save::pathsFor(argv[1]);
    const config_save::SaveOutcome outcome = config_save::saveGamma(paths, triple);
    save_client::reportSave(outcome, paths.config);
    return outcome.saved() ? 0 : 1;
}
