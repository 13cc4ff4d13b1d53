// SPDX-License-Identifier: MIT
// libFuzzer target: the start-up reply reader must agree with its plain model on any reply.
#include "models/Production.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string reply(reinterpret_cast<const char *>(data), size);
    if (!model::repliesAgree(reply))
        std::abort();
    return 0;
}
