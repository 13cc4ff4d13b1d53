// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_control/ShellCommand.h"
#include "gamma_values/GammaTriple.h"

#include <chrono>
#include <cstddef>
#include <string>

namespace gamma_control {

// Which gamma a slider sets: all three channels at once, or one channel alone.
enum class GammaTarget { Combined, Red, Green, Blue };

inline constexpr std::size_t kCommandBufferSize = 200;

// Fills the buffer with the xgamma command that sets the target to the value, such as
// "xgamma -rgamma 1.200". Every finite or non-finite float fits the buffer.
void formatSetCommand(GammaTarget target, double value, char (&command)[kCommandBufferSize]);

// Where the lines of the set commands' log go: standard error, each line naming the program,
// unless the program gives another sink (the window gives Qt's log).
enum class LogLevel { Info, Warning };
using LogSink = void (*)(LogLevel level, const std::string &line);
void setLogSink(LogSink sink);

// A set command that ran, and how it ended.
struct AppliedGamma {
    std::string command;
    CommandStatus status;
};

// Applies a slider's value to the display: logs the command and a "Setting ... to ..." line,
// then runs the command through the shell and waits for it, at most `patience`: a command
// that takes longer is stopped, and that is logged. A missing or failing xgamma speaks for
// itself on standard error; how the command ended is returned for the window to tell.
AppliedGamma applyGamma(GammaTarget target, float value,
                        std::chrono::milliseconds patience = kCommandPatience);

// The three channels as the log tells them: "red 1.200, green 1.000, blue 1.000".
std::string valuesText(gamma_values::GammaTriple values);

// The xgamma command that sets the three channels at once, such as
// "xgamma -rgamma 1.150 -ggamma 1.100 -bgamma 1.100".
std::string tripleCommand(gamma_values::GammaTriple values);

// Sets the three channels of all displays in one command, within `patience` as applyGamma
// does, for a program that has no window to tell it in: xgamma's own output is taken rather
// than shared, so that none of its lines reach the log. The log gets one line for the gamma
// set, or, where the command failed, one that says how and what xgamma said.
AppliedGamma applyGammaTriple(gamma_values::GammaTriple values,
                              std::chrono::milliseconds patience = kCommandPatience);

} // namespace gamma_control
