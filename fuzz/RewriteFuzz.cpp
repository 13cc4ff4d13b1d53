// SPDX-License-Identifier: MIT
// libFuzzer target: the configuration rewrite must agree with its plain model on any file.
#include "models/Production.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    if (!model::rewritesAgree(text))
        std::abort();
    return 0;
}
