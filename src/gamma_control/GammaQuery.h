// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_control/ShellCommand.h"
#include "gamma_values/GammaTriple.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace gamma_control {

inline constexpr const char *kQueryCommand = "xgamma 2>&1";
inline constexpr std::size_t kReplyBufferSize = 200;
// How much of a reply is kept beyond what the reading uses, for telling a failure's message.
inline constexpr std::size_t kReplyKept = 4096;

// Takes at most kReplyBufferSize - 1 bytes of the reply into the buffer, terminated right after
// the last byte taken. Returns the number of bytes taken.
std::size_t readReply(std::string_view reply, char (&buffer)[kReplyBufferSize]);

// Keeps ASCII digits and full stops and turns every other byte of the text into a space, so the
// numbers stand alone whatever words, signs and separators surround them.
void filterReply(char *text);

// The first three decimal numbers of a filtered reply, as red, green and blue. A channel for
// which the reply holds no number gets the neutral gamma.
gamma_values::GammaTriple scanGammaTriple(const char *filteredText);

// Take, filter and scan a reply, as the start-up query does with xgamma's output.
gamma_values::GammaTriple readGammaReply(std::string_view reply);

// What the start-up query found.
struct QueryOutcome {
    gamma_values::GammaTriple gamma; // the neutral gamma on every channel unless the reply was read
    CommandStatus status;            // how the query command ended
    std::string message;             // when it failed: the first line of its reply that tells why

    bool read() const { return status.succeeded(); }
};

// The query command, started through the shell as soon as the program starts, so that xgamma
// answers while the window is being built; finish() then reads what it reported.
class PendingQuery {
public:
    explicit PendingQuery(const char *command = kQueryCommand) : shell_(command) {}

    // Reads the whole reply, waiting at most `patience`; see queryCurrentGamma. Call it once.
    QueryOutcome finish(std::chrono::milliseconds patience = kCommandPatience);

private:
    CapturingShell shell_;
};

// Runs the query command through the shell, reads its whole reply and returns the gamma that
// the first kReplyBufferSize - 1 bytes report. When the command cannot be started, does not
// exit normally with status 0 or takes longer than `patience`, its output is an error message
// rather than a gamma report, and every channel gets the neutral gamma.
QueryOutcome queryCurrentGamma(const char *command = kQueryCommand,
                               std::chrono::milliseconds patience = kCommandPatience);

// The line of a failed query's reply that says what went wrong: the first that is not blank
// and not Xlib's own note (xgamma prints "Unable to query video extension version" after Xlib
// has said which extension is missing), with runs of blanks made one space.
std::string firstMeaningfulLine(const std::string &reply);

} // namespace gamma_control
