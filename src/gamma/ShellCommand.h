// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace gammactl {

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
    };
    Kind kind = Kind::Exited;
    int code = 0;

    bool succeeded() const { return kind == Kind::Exited && code == 0; }
};

// Runs the command line with /bin/sh -c, as system() does: it shares the program's standard
// input, output and error, and the call waits for it to end, but at most `patience`. Past that
// the command and everything it started are killed.
CommandStatus runShellCommand(const std::string &command, std::chrono::milliseconds patience);

struct CapturedOutput {
    CommandStatus status;
    std::string output; // the first bytes of its standard output, at most `keep`
};

// Runs the command line with /bin/sh -c with its standard output on a pipe, and reads that to
// its end, keeping the first `keep` bytes, before waiting for the command; so a long reply never
// blocks or kills it. Bounded by `patience` in all, as above.
CapturedOutput captureShellCommand(const std::string &command, std::size_t keep,
                                   std::chrono::milliseconds patience);

} // namespace gammactl
