// SPDX-License-Identifier: MIT
// Saves a gamma into the configuration named on the command line, as the program's Save does;
// the kill and concurrency tests run it, two at a time or killed at chosen moments.
//   save_once CONFIGURATION [RED GREEN BLUE]
#include "config/SaveGamma.h"

#include <cstdlib>

int main(int argc, char **argv) {
    if (argc != 2 && argc != 5)
        return 2;
    gammactl::GammaTriple triple{1.25f, 0.9f, 2.0f};
    if (argc == 5)
        triple = {std::strtof(argv[2], nullptr), std::strtof(argv[3], nullptr),
                  std::strtof(argv[4], nullptr)};
    return config::saveGamma(config::pathsFor(argv[1]), triple).saved() ? 0 : 1;
}
