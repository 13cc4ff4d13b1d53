// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace gammactl {

// Which gamma a slider sets: all three channels at once, or one channel alone.
enum class GammaTarget { Combined, Red, Green, Blue };

inline constexpr std::size_t kCommandBufferSize = 200;

// Fills the buffer with the xgamma command that sets the target to the value, such as
// "xgamma -rgamma 1.200". Every finite or non-finite float fits the buffer.
void formatSetCommand(GammaTarget target, double value, char (&command)[kCommandBufferSize]);

// Applies a slider's value to the display: logs the command and a "Setting ... to ..." line,
// then runs the command through the shell and waits for it. Nothing it does is checked: a
// missing or failing xgamma speaks for itself on standard error.
void applyGamma(GammaTarget target, float value);

} // namespace gammactl
