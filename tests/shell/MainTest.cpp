// SPDX-License-Identifier: MIT
#include "support/CommandOutput.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the probe program through the shell with a chosen exit status in its environment, so the
// tests can compare the argument list it prints and the status it returns with what was asked for.
CommandOutput runProbe(const std::string &arguments, int status) {
    return runShell("GAMMATUNE_PROBE_STATUS=" + std::to_string(status) + " '" MAIN_PROBE_PATH "' " +
                    arguments);
}

TEST(ProgramMain, HandsTheCommandLineOverUnchanged) {
    const CommandOutput run = runProbe("'two words' '' -platform offscreen --gamma=2", 0);
    EXPECT_EQ(run.out, "argc=6\n[" MAIN_PROBE_PATH "]\n[two words]\n[]\n[-platform]\n"
                       "[offscreen]\n[--gamma=2]\nend=null\n");
}

TEST(ProgramMain, ReturnsTheApplicationsResult) {
    // 255 is the largest exit status a shell can report.
    for (int status : {0, 1, 37, 255})
        EXPECT_EQ(runProbe("", status).status, status);
}

} // namespace
