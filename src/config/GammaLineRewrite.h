// SPDX-License-Identifier: MIT
#pragma once

#include "gamma/GammaTriple.h"

#include <cstdio>

namespace config {

// Copies a server configuration from `in` to `out` in one streaming pass, placing a Gamma line with
// the triple right after the first line that holds "VertRefresh":
//  - before that line, every line holding "Gamma" is dropped (older gamma entries go);
//  - the Gamma line takes the place of a line holding "Gamma" that directly follows it;
//  - from there on every line is copied unchanged (in large blocks).
// Keywords match case-sensitively anywhere in a line. Lines are copied byte for byte.
// Returns false when reading or writing failed; errno then tells why.
bool rewriteWithGammaLine(std::FILE *in, std::FILE *out, gammactl::GammaTriple triple);

} // namespace config
