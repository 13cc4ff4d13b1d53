// SPDX-License-Identifier: MIT
#pragma once

#include "gamma/GammaTriple.h"

#include <cstddef>
#include <cstdio>

namespace gammactl {

inline constexpr const char *kQueryCommand = "xgamma 2>&1";
inline constexpr std::size_t kReplyBufferSize = 200;

// One read of at most kReplyBufferSize - 1 bytes from the reply, terminated right after the
// last byte read. Returns the number of bytes read.
std::size_t readReply(std::FILE *reply, char (&buffer)[kReplyBufferSize]);

// Keeps ASCII digits and full stops and turns every other byte of the text into a space, so the
// numbers stand alone whatever words, signs and separators surround them.
void filterReply(char *text);

// The first three decimal numbers of a filtered reply, as red, green and blue. A channel for
// which the reply holds no number gets the neutral gamma.
GammaTriple scanGammaTriple(const char *filteredText);

// Read, filter and scan a whole reply stream, as the start-up query does with xgamma's output.
GammaTriple readGammaReply(std::FILE *reply);

// Runs the query command through the shell and returns the gamma it reports. When the command
// cannot be started or does not exit normally with status 0, its output is an error message
// rather than a gamma report, and every channel gets the neutral gamma.
GammaTriple queryCurrentGamma(const char *command = kQueryCommand);

} // namespace gammactl
