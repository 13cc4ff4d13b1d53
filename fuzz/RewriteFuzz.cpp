// SPDX-License-Identifier: MIT
// libFuzzer target: the configuration rewrite must agree with its plain model of the token rules
// on any file, read through blocks of any size, for the screen or an output: the first bytes
// choose the block size (so that tokens and lines straddle blocks), how many changes a section
// keeps before it is read again, and whether the save is for an output.
#include "models/Production.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::size_t blockSize = data[0] == 0xff ? std::size_t(1) << 20 : 1 + data[0] % 96;
    const std::size_t maxChanges = data[1] & 1 ? data[1] >> 5 : 4096;
    const std::string output = data[1] & 2 ? "DUMMY1" : "";
    const std::string text(reinterpret_cast<const char *>(data + 2), size - 2);
    if (!model::rewritesAgree(text, blockSize, maxChanges, output))
        std::abort();
    return 0;
}
