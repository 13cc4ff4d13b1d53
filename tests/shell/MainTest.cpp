// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct ProbeRun {
    std::string output;
    int status;
};

ProbeRun runProbe(const std::string &arguments, int status) {
    const std::string command = "GAMMATUNE_PROBE_STATUS=" + std::to_string(status) + " '" +
                                MAIN_PROBE_PATH + "' " + arguments;
    std::FILE *pipe = popen(command.c_str(), "r");
    std::string output;
    char chunk[256];
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe))
        output.append(chunk, n);
    const int raw = pclose(pipe);
    return {output, WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
}

TEST(ProgramMain, HandsTheCommandLineOverUnchanged) {
    const ProbeRun run = runProbe("'two words' '' -platform offscreen --gamma=2", 0);
    EXPECT_EQ(run.output, "argc=6\n[" MAIN_PROBE_PATH "]\n[two words]\n[]\n[-platform]\n"
                          "[offscreen]\n[--gamma=2]\nend=null\n");
}

TEST(ProgramMain, ReturnsTheApplicationsResult) {
    for (int status : {0, 1, 37, 255})
        EXPECT_EQ(runProbe("", status).status, status);
}

} // namespace
