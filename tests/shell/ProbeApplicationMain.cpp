// SPDX-License-Identifier: MIT
// Stands in for the toolkit's application main: prints what it was handed, one argument a
// line, and returns the status named by GAMMATUNE_PROBE_STATUS.
#include "ApplicationMain.h"

#include <cstdio>
#include <cstdlib>

namespace shell {

int applicationMain(int argc, char **argv) {
    std::printf("argc=%d\n", argc);
    for (int i = 0; i < argc; ++i)
        std::printf("[%s]\n", argv[i]);
    std::printf("end=%s\n", argv[argc] == nullptr ? "null" : "set");
    const char *status = std::getenv("GAMMATUNE_PROBE_STATUS");
    return status ? std::atoi(status) : 0;
}

} // namespace shell
