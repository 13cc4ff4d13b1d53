// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace gamma_control {

// How long a gamma command may take. xgamma answers in milliseconds; one that takes longer has
// hung (a display that does not answer, a stand-in that never returns).
inline constexpr std::chrono::milliseconds kCommandPatience{3000};

// How a command run through the shell ended.
struct CommandStatus {
    enum class Kind {
        Exited,     // `code` is its exit status
        Signalled,  // `code` is the signal that ended it
        TimedOut,   // it did not end in time and was stopped
        NotStarted, // `code` is the errno of the failed start
        Lost,       // it could not be waited for; `code` is the errno of the failed wait
    };
    Kind kind = Kind::Exited;
    int code = 0;

    bool succeeded() const { return kind == Kind::Exited && code == 0; }
};

// Runs the command line with /bin/sh -c, as system() does: it shares the program's standard
// input, output and error, and the call waits for it to end, but at most `patience`. Past that
// the command and everything it started are killed. The command runs in a process group of its
// own with SIGTTOU blocked, so that a terminal set to stop background writers (stty tostop)
// lets it write. A command whose end cannot be learnt (a parent that set SIGCHLD to be ignored
// makes the system reap it unseen) is Lost, never a success.
CommandStatus runShellCommand(const std::string &command, std::chrono::milliseconds patience);

struct CapturedOutput {
    CommandStatus status;
    std::string output; // the first bytes of its standard output, at most `keep`
};

// A command line started with /bin/sh -c with its standard output on a pipe, running on its
// own until finish() collects it, so that the program can do other work meanwhile. One that is
// never finished is killed when this goes.
class CapturingShell {
public:
    explicit CapturingShell(const std::string &command);
    ~CapturingShell();
    CapturingShell(CapturingShell &&) noexcept;
    CapturingShell &operator=(CapturingShell &&) noexcept;

    // Reads the output to its end, keeping the first `keep` bytes, before waiting for the
    // command; so a long reply never blocks or kills it. Waits at most `patience` in all; past
    // it the command and everything it started are killed. Call it once.
    CapturedOutput finish(std::size_t keep, std::chrono::milliseconds patience);

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

// Starts the command line as a CapturingShell and finishes it at once.
CapturedOutput captureShellCommand(const std::string &command, std::size_t keep,
                                   std::chrono::milliseconds patience);

} // namespace gamma_control
