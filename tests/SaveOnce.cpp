// SPDX-License-Identifier: MIT
// Saves a fixed gamma into the configuration named on the command line; the kill test runs it
// and kills it at chosen moments.
#include "config/SaveGamma.h"

int main(int argc, char **argv) {
    if (argc != 2)
        return 2;
    return config::saveGamma(config::pathsFor(argv[1]), {1.25f, 0.9f, 2.0f}) ? 0 : 1;
}
