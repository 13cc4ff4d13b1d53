// SPDX-License-Identifier: MIT
// Saves a gamma into the configuration named on the command line and tells the outcome, as the
// program's Save does;
// the kill and concurrency tests run it, two at a time or killed at chosen moments.
//   save_once CONFIGURATION [RED GREEN BLUE]
#include "config_save/SaveGamma.h"
#include "save_client/SaveReport.h"

#include <cstdlib>

int main(int argc, char **argv) {
    if (argc != 2 && argc != 5)
        return 2;
    gamma_values::GammaTriple triple{1.25f, 0.9f, 2.0f};
    if (argc == 5)
        triple = {std::strtof(argv[2], nullptr), std::strtof(argv[3], nullptr),
                  std::strtof(argv[4], nullptr)};
    const config_save::ConfigPaths paths = config_save::pathsFor(argv[1]);
    const config_save::SaveOutcome outcome = config_save::saveGamma(paths, triple);
    save_client::reportSave(outcome, paths.config);
    return outcome.saved() ? 0 : 1;
}
