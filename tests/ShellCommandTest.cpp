// SPDX-License-Identifier: MIT
#include "gamma/ShellCommand.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

using gammactl::CommandStatus;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The meaning of code depends on kind: an exit status for Exited, a signal number for Signalled,
// and 0 for TimedOut, which has neither.
struct EndCase {
    const char *command;
    CommandStatus::Kind kind;
    int code;
};

class ShellCommandEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(ShellCommandEnd, TellsHowTheCommandEnded) {
    const auto start = Clock::now();
    const CommandStatus status = gammactl::runShellCommand(GetParam().command, 300ms);
    EXPECT_EQ(status.kind, GetParam().kind);
    EXPECT_EQ(status.code, GetParam().code);
    EXPECT_LT(Clock::now() - start, 2s) << "the wait is bounded";
}

// 127 is the shell's own status for a command it cannot find, and 15 is SIGTERM, which the shell
// sends to itself through $$. With exec the sleep replaces the shell; in "sleep 30; true" the
// shell has to outlive the sleep, so the limit must work in both arrangements.
INSTANTIATE_TEST_SUITE_P(
    Commands, ShellCommandEnd,
    ::testing::Values(EndCase{"exit 0", CommandStatus::Kind::Exited, 0},
                      EndCase{"exit 3", CommandStatus::Kind::Exited, 3},
                      EndCase{"no-such-command-4711 2>/dev/null", CommandStatus::Kind::Exited, 127},
                      EndCase{"kill -TERM $$", CommandStatus::Kind::Signalled, 15},
                      EndCase{"exec sleep 30", CommandStatus::Kind::TimedOut, 0},
                      EndCase{"sleep 30; true", CommandStatus::Kind::TimedOut, 0}));

// A failed read means the process has no entry left. State Z counts as gone too, since a killed
// process stays listed until its parent reaps it.
bool processGone(const std::string &pid) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string pidField, name, state;
    return !(stat >> pidField >> name >> state) || state == "Z";
}

TEST(ShellCommand, StoppingACommandStopsWhatItStarted) {
    TempDir dir;
    const std::string pidFile = dir.file("pid");
    // The shell writes the background child's pid, then waits, so both are alive when the 300 ms
    // run out.
    const CommandStatus status =
        gammactl::runShellCommand("sleep 30 & echo $! > '" + pidFile + "'; wait", 300ms);
    EXPECT_EQ(status.kind, CommandStatus::Kind::TimedOut);
    const std::string pid = readFile(pidFile).substr(0, readFile(pidFile).find('\n'));
    ASSERT_FALSE(pid.empty());
    bool gone = false;
    for (int i = 0; i < 100 && !gone; ++i) {
        gone = processGone(pid);
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(gone) << "the command's own child still runs";
}

TEST(ShellCommand, CaptureReadsAllButKeepsOnlyTheFirstBytes) {
    // 200000 bytes overfill a default Linux pipe, so a reader that stopped at 4096 would leave tr
    // blocked or killed by SIGPIPE.
    const gammactl::CapturedOutput captured =
        gammactl::captureShellCommand("head -c 200000 /dev/zero | tr '\\0' x", 4096, 2s);
    EXPECT_TRUE(captured.status.succeeded()) << "a reply longer than kept must not kill it";
    EXPECT_EQ(captured.output, std::string(4096, 'x'));
}

TEST(ShellCommand, CaptureTakesStandardOutputOnly) {
    const gammactl::CapturedOutput captured =
        gammactl::captureShellCommand("echo out; echo err >&2", 100, 2s);
    EXPECT_EQ(captured.output, "out\n");
}

} // namespace
