// SPDX-License-Identifier: MIT
#include "gamma_control/ShellCommand.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

using gamma_control::CommandStatus;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Real shell commands are run to check how runShellCommand and captureShellCommand report an end:
// exited, signalled, timed out or lost. Further tests look at what is left behind, which output is
// kept and how the caller's own signal and terminal settings affect a command. Those settings
// belong to the whole process, so the SIGCHLD test puts the old action back and the terminal test
// works in a forked child.
struct EndCase {
    const char *command;
    CommandStatus::Kind kind;
    int code;
};

class ShellCommandEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(ShellCommandEnd, TellsHowTheCommandEnded) {
    const auto start = Clock::now();
    const CommandStatus status = gamma_control::runShellCommand(GetParam().command, 300ms);
    EXPECT_EQ(status.kind, GetParam().kind);
    EXPECT_EQ(status.code, GetParam().code);
    // Two seconds allow for a slow machine on top of the 300 ms limit, yet stay far below the 30
    // seconds the sleeping commands ask for.
    EXPECT_LT(Clock::now() - start, 2s) << "the wait is bounded";
}

// With exec the sleep replaces the shell, while in "sleep 30; true" the shell waits for a child,
// so the limit is tried on both shapes. 127 is the shell's status for a command not found.
INSTANTIATE_TEST_SUITE_P(
    Commands, ShellCommandEnd,
    ::testing::Values(EndCase{"exit 0", CommandStatus::Kind::Exited, 0},
                      EndCase{"exit 3", CommandStatus::Kind::Exited, 3},
                      EndCase{"no-such-command-4711 2>/dev/null", CommandStatus::Kind::Exited, 127},
                      EndCase{"kill -TERM $$", CommandStatus::Kind::Signalled, 15},
                      EndCase{"exec sleep 30", CommandStatus::Kind::TimedOut, 0},
                      EndCase{"sleep 30; true", CommandStatus::Kind::TimedOut, 0}));

// The first three fields are the process number, the name in brackets and the state. A missing
// file counts as gone, and so does Z, a process that has ended but is not yet reaped. The fields
// are split at blanks, so the name must hold none, as with "(sleep)".
bool processGone(const std::string &pid) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string pidField, name, state;
    return !(stat >> pidField >> name >> state) || state == "Z";
}

TEST(ShellCommand, StoppingACommandStopsWhatItStarted) {
    TempDir dir;
    const std::string pidFile = dir.file("pid");
    // The shell writes the number of its background sleep to the file, then waits, so the limit
    // expires with both processes alive.
    const CommandStatus status =
        gamma_control::runShellCommand("sleep 30 & echo $! > '" + pidFile + "'; wait", 300ms);
    EXPECT_EQ(status.kind, CommandStatus::Kind::TimedOut);
    // The line break written by echo is cut off, since the number becomes part of a path under
    // /proc.
    const std::string pid = readFile(pidFile).substr(0, readFile(pidFile).find('\n'));
    ASSERT_FALSE(pid.empty());
    bool gone = false;
    // A killed process can take a moment to vanish, so it is looked for up to 100 times, about a
    // second in all.
    for (int i = 0; i < 100 && !gone; ++i) {
        gone = processGone(pid);
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(gone) << "the command's own child still runs";
}

TEST(ShellCommand, CaptureReadsAllButKeepsOnlyTheFirstBytes) {
    // 200000 bytes are more than the 4096 kept and more than a Linux pipe holds by default, so a
    // reader that stopped early would leave the writer blocked or killed by SIGPIPE.
    const gamma_control::CapturedOutput captured =
        gamma_control::captureShellCommand("head -c 200000 /dev/zero | tr '\\0' x", 4096, 2s);
    EXPECT_TRUE(captured.status.succeeded()) << "a reply longer than kept must not kill it";
    EXPECT_EQ(captured.output, std::string(4096, 'x'));
}

TEST(ShellCommand, CaptureTakesStandardOutputOnly) {
    const gamma_control::CapturedOutput captured =
        gamma_control::captureShellCommand("echo out; echo err >&2", 100, 2s);
    EXPECT_EQ(captured.output, "out\n");
}

// A launcher that ignores SIGCHLD passes that on through exec, and the system then reaps every
// command unseen: how a command ended is then unknown, which is never a success.
TEST(ShellCommand, CommandWhoseEndCannotBeLearntIsNoSuccess) {
    // The word struct is needed because sigaction is also the name of a function.
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGCHLD, &ignore, &previous);
    for (const char *command : {"exit 0", "exit 3", "kill -9 $$"}) {
        const CommandStatus status = gamma_control::runShellCommand(command, 2s);
        EXPECT_EQ(status.kind, CommandStatus::Kind::Lost) << command;
        // ECHILD is the error of a wait that finds no child left to wait for.
        EXPECT_EQ(status.code, ECHILD) << command;
    }
    const gamma_control::CapturedOutput captured =
        gamma_control::captureShellCommand("echo 1 1 1", 100, 2s);
    EXPECT_FALSE(captured.status.succeeded());
    // The checks above are EXPECT, not ASSERT, so a failure still reaches this line. Left ignored,
    // SIGCHLD would make later commands in this process end as Lost too.
    sigaction(SIGCHLD, &previous, nullptr);
}

// In a terminal set to stop background writers (stty tostop), a command in its own process
// group that writes to the terminal must not be stopped.
int writeToAStoppingTerminal() {
    // The result is 0 if the command could write, 1 if it did not succeed and 2 if the terminal
    // could not be set up. O_NOCTTY keeps the master side from becoming the controlling terminal.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    // setsid gives a session without a controlling terminal, which TIOCSCTTY needs below. It fails
    // for a process group leader, so this runs in a fresh child.
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 || setsid() < 0)
        return 2;
    const int terminal = open(ptsname(master), O_RDWR);
    termios settings{};
    if (terminal < 0 || ioctl(terminal, TIOCSCTTY, 0) != 0 || tcgetattr(terminal, &settings) != 0)
        return 2;
    // TOSTOP makes a write from a background group raise SIGTTOU, which stops the writer by
    // default.
    settings.c_lflag |= TOSTOP;
    if (tcsetattr(terminal, TCSANOW, &settings) != 0 || dup2(terminal, STDERR_FILENO) < 0)
        return 2;
    const CommandStatus status = gamma_control::runShellCommand("echo to the terminal >&2", 2s);
    return status.succeeded() ? 0 : 1;
}

TEST(ShellCommand, TerminalThatStopsBackgroundWritersLetsCommandsWrite) {
    // Flushing first leaves no pending text in the buffers that the child copies and could write a
    // second time.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // _exit ends the child here, without running exit handlers or going on with the remaining
    // tests.
    if (child == 0)
        _exit(writeToAStoppingTerminal());
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2) << "no terminal could be set up";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the command was stopped by the terminal";
}

} // namespace
