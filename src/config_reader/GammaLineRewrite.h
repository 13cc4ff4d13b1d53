// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/RewriteOutput.h"
#include "config_reader/SectionMap.h"
#include "gamma_values/GammaTriple.h"

#include <cstddef>
#include <cstdio>

namespace config {

enum class RewriteResult {
    Placed,      // the copy holds the Gamma line in the target section
    NoTarget,    // the X server uses no Monitor section's gamma: the copy is not to be used
    ReadFailed,  // `error` tells why
    WriteFailed, // `error` tells why
};

struct Rewrite {
    RewriteResult result = RewriteResult::Placed;
    TargetSearch search; // which section received the line, or why there is none
    int error = 0;
};

inline constexpr std::size_t kRewriteBlockSize = 256 * 1024;

// Copies a server configuration from `in` to `out`, placing the Gamma line with the triple in
// the Monitor section the X server takes the first screen's gamma from (see TargetSearch):
//  - right after that section's first VertRefresh entry, or after its Identifier entry when it
//    has no VertRefresh entry;
//  - every Gamma entry of that section goes, wherever it stands, and so do the comment lines
//    mentioning "Gamma" before the new line, and the line right after it when that is one;
//  - every line outside that section is copied byte for byte (CR/LF and zero bytes included).
// Keywords are read as the server reads them (see EntryParser).
//
// The file is read once, in blocks of `blockSize` bytes, and copied as it is read, the first
// Monitor section with an Identifier taken to be the one (most files have one); where the end
// of the file shows another, the copy is cut back to where they differ and that part is read
// again. Comment lines are passed over many bytes at a time. Memory stays the same for any
// file and line length: only a Monitor section is held, up to 4 blocks. `in` must be seekable.
Rewrite rewriteWithGammaLine(std::FILE *in, RewriteOutput &out, gammactl::GammaTriple triple,
                             std::size_t blockSize = kRewriteBlockSize);

} // namespace config
