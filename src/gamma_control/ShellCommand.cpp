// SPDX-License-Identifier: MIT
#include "gamma_control/ShellCommand.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Runs command lines through /bin/sh under a deadline and reports how they ended. ShellProcess
// spawns, waits for and kills the shell; runShellCommand waits on it directly, while
// CapturingShell keeps it together with a pipe until finish() drains the output and then waits.
// Draining has to come first, since a command blocked on a full pipe would not exit. One deadline
// covers both steps, and a command that passes it is killed with its whole process group.
extern char **environ;

namespace gamma_control {

namespace {

using Clock = std::chrono::steady_clock;

// The cast cuts off fractions, so one is added: 0.4 ms left gives 1, not a zero that would make
// the callers' poll loops spin. At 5 ms past the deadline the result is 0, as a negative timeout
// would make poll wait forever.
int millisecondsUntil(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return int(std::max<std::chrono::milliseconds::rep>(0, left.count() + 1));
}

// A started shell. It leads a process group of its own, so that stopping it also stops
// whatever it started.
class ShellProcess {
public:
    // `output` becomes the command's standard output when it is not -1.
    ShellProcess(const std::string &command, int output) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The copy made by dup2 stays open across exec, while the pipe's own descriptors close
        // there because of O_CLOEXEC.
        if (output >= 0)
            posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t blocked, defaults;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGTTOU);
        sigemptyset(&defaults);
        // Ignored signals stay ignored across exec, so these three are put back to their default
        // action whatever this program does with them.
        sigaddset(&defaults, SIGPIPE);
        sigaddset(&defaults, SIGINT);
        sigaddset(&defaults, SIGQUIT);
        posix_spawnattr_setsigmask(&attributes, &blocked);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        // Group 0 makes the child's process group id equal to its pid, which kill(-pid_) in stop()
        // relies on.
        posix_spawnattr_setpgroup(&attributes, 0);
        // The mask, the defaults and the group set above take effect only through these flags.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                                  POSIX_SPAWN_SETSIGDEF);
        const char *argv[] = {"sh", "-c", command.c_str(), nullptr};
        // posix_spawn returns the error number instead of setting errno.
        startError_ = posix_spawn(&pid_, "/bin/sh", &actions, &attributes,
                                  const_cast<char **>(argv), environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        // When pidfd_open fails, pidFd_ is -1 and waitUntil sleeps between checks instead of
        // polling.
        if (startError_ != 0)
            pid_ = -1;
        else
            pidFd_ = int(syscall(SYS_pidfd_open, pid_, 0));
    }
    ~ShellProcess() {
        if (pidFd_ >= 0)
            close(pidFd_);
    }
    // A copy would close the same pidFd_ a second time.
    ShellProcess(const ShellProcess &) = delete;
    ShellProcess &operator=(const ShellProcess &) = delete;

    bool started() const { return pid_ > 0; }
    int startError() const { return startError_; }

    // Waits for the shell to end until the deadline; past it, kills its process group.
    CommandStatus wait(Clock::time_point deadline) {
        int status = 0;
        if (!waitUntil(deadline, status))
            return stop();
        // waitUntil also returns true when waitpid failed; status then holds nothing to decode, so
        // this test comes first.
        if (waitError_ != 0)
            return {CommandStatus::Kind::Lost, waitError_};
        if (WIFEXITED(status))
            return {CommandStatus::Kind::Exited, WEXITSTATUS(status)};
        return {CommandStatus::Kind::Signalled, WTERMSIG(status)};
    }

    // Kills the shell and everything it started, and reaps it.
    CommandStatus stop() {
        // With pid_ at -1 the kill below would address process 1.
        if (pid_ <= 0)
            return {CommandStatus::Kind::TimedOut, 0};
        kill(-pid_, SIGKILL);
        int status = 0;
        // A killed process ends at once, short of a kernel that cannot let it go: then it is
        // left, rather than the window waiting on it.
        waitUntil(Clock::now() + std::chrono::seconds(1), status);
        return {CommandStatus::Kind::TimedOut, 0};
    }

private:
    // True once the shell has ended and its status is in `status`.
    bool waitUntil(Clock::time_point deadline, int &status) {
        for (;;) {
            // Asking before looking at the clock lets a command that has already ended keep its
            // real status even when the deadline has passed.
            const pid_t ended = waitpid(pid_, &status, WNOHANG);
            if (ended == pid_)
                return true;
            if (ended < 0 && errno != EINTR) {
                waitError_ = errno;
                return true;
            }
            if (Clock::now() >= deadline)
                return false;
            if (pidFd_ >= 0) {
                // The descriptor becomes readable when the process ends. The result of poll can be
                // ignored, as the next round asks waitpid again.
                pollfd ready{pidFd_, POLLIN, 0};
                poll(&ready, 1, millisecondsUntil(deadline));
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }

    pid_t pid_ = -1;
    int pidFd_ = -1;
    int startError_ = 0;
    int waitError_ = 0;
};

// Reads the pipe to its end or to the deadline, keeping the first `keep` bytes. False when the
// deadline came first.
bool drain(int pipe, std::size_t keep, std::string &kept, Clock::time_point deadline) {
    char chunk[4096];
    for (;;) {
        pollfd ready{pipe, POLLIN, 0};
        const int polled = poll(&ready, 1, millisecondsUntil(deadline));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return false;
        const ssize_t count = read(pipe, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        // Zero means that every write end is closed, including those inherited by whatever the
        // shell started. A read error also ends the reading.
        if (count <= 0)
            return true;
        // With keep at 4096 and 4000 bytes kept, a 500-byte chunk adds 96. After that room is 0,
        // but reading goes on so that the command can still write.
        const std::size_t room = keep - std::min(keep, kept.size());
        kept.append(chunk, std::min(room, std::size_t(count)));
    }
}

} // namespace

CommandStatus runShellCommand(const std::string &command, std::chrono::milliseconds patience) {
    // Taken before the spawn, so the time to start the shell counts against the patience.
    const auto deadline = Clock::now() + patience;
    ShellProcess shell(command, -1);
    if (!shell.started())
        return {CommandStatus::Kind::NotStarted, shell.startError()};
    return shell.wait(deadline);
}

struct CapturingShell::Running {
    explicit Running(const std::string &command) {
        if (pipe2(ends, O_CLOEXEC) != 0) {
            pipeError = errno;
            return;
        }
        shell.emplace(command, ends[1]);
        // While this process held a write end, drain would not see the end of the output.
        close(ends[1]);
        ends[1] = -1;
    }
    ~Running() {
        if (ends[0] >= 0)
            close(ends[0]);
        // A shell that finish() has dealt with must not be signalled again: once it is reaped, its
        // pid may belong to another process.
        if (shell && shell->started() && !finished)
            shell->stop();
    }

    int ends[2] = {-1, -1};
    int pipeError = 0;
    std::optional<ShellProcess> shell;
    bool finished = false;
};

CapturingShell::CapturingShell(const std::string &command)
    : running_(std::make_unique<Running>(command)) {}
// Defined here, where Running is complete, because unique_ptr needs the full type to delete it.
CapturingShell::~CapturingShell() = default;
CapturingShell::CapturingShell(CapturingShell &&) noexcept = default;
CapturingShell &CapturingShell::operator=(CapturingShell &&) noexcept = default;

CapturedOutput CapturingShell::finish(std::size_t keep, std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    Running &run = *running_;
    // Set before the early returns and the wait, so that the destructor leaves the process alone
    // however this call ends.
    run.finished = true;
    CapturedOutput captured;
    // The shell is absent only when the pipe could not be made.
    if (!run.shell) {
        captured.status = {CommandStatus::Kind::NotStarted, run.pipeError};
        return captured;
    }
    if (!run.shell->started()) {
        captured.status = {CommandStatus::Kind::NotStarted, run.shell->startError()};
        return captured;
    }
    const bool ended = drain(run.ends[0], keep, captured.output, deadline);
    close(run.ends[0]);
    run.ends[0] = -1;
    // After a timeout, the output read so far is still returned with the status.
    captured.status = ended ? run.shell->wait(deadline) : run.shell->stop();
    return captured;
}

CapturedOutput captureShellCommand(const std::string &command, std::size_t keep,
                                   std::chrono::milliseconds patience) {
    return CapturingShell(command).finish(keep, patience);
}

} // namespace gamma_control
