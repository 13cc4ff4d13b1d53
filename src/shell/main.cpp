// SPDX-License-Identifier: MIT
#include "ApplicationMain.h"

// Hands the command line to shell::applicationMain, whose result is the exit status.
int main(int argc, char **argv) {
    return shell::applicationMain(argc, argv);
}
