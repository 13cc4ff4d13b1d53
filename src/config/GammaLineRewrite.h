// SPDX-License-Identifier: MIT
#pragma once

#include "gamma/GammaTriple.h"

#include <cstddef>
#include <cstdio>

namespace config {

enum class RewriteResult {
    Placed,      // the copy holds the Gamma line after the anchor
    NoAnchor,    // the file has no VertRefresh entry: the copy is not to be used
    ReadFailed,  // errno tells why
    WriteFailed, // errno tells why
};

inline constexpr std::size_t kRewriteBlockSize = 256 * 1024;

// Copies a server configuration from `in` to `out` in one streaming pass, placing the Gamma
// line with the triple after the anchor: the first line that holds "VertRefresh" and is not a
// comment line (first non-blank byte `#`).
//  - Before the anchor, Gamma entries (lines whose first word is "Gamma") and comment lines
//    that hold "Gamma" are dropped; every other line is copied.
//  - The anchor is copied unless it is itself a Gamma entry; the Gamma line follows it.
//  - The line after the anchor is dropped when it is a Gamma entry or a comment holding
//    "Gamma": the Gamma line takes its place. Otherwise it follows the Gamma line.
//  - Everything after that is copied as it stands.
// Lines are whole lines of any length, copied byte for byte (CR/LF and zero bytes included).
// The input is scanned in blocks of `blockSize` bytes, and only the lines around a keyword are
// looked at one by one; a line longer than a block is read twice and `in` must be seekable.
RewriteResult rewriteWithGammaLine(std::FILE *in, std::FILE *out, gammactl::GammaTriple triple,
                                   std::size_t blockSize = kRewriteBlockSize);

} // namespace config
