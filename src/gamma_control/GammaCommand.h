// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_control/ShellCommand.h"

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

} // namespace gamma_control
