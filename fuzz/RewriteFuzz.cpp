// SPDX-License-Identifier: MIT
// libFuzzer target: the configuration rewrite must agree with its plain model on any file,
// read through blocks of any size: the first byte chooses it, so that keywords and lines
// straddle blocks and lines are longer than one.
#include "models/Production.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::size_t blockSize = data[0] == 0xff ? config::kRewriteBlockSize : 1 + data[0] % 96;
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    if (!model::rewritesAgree(text, blockSize))
        std::abort();
    return 0;
}
