// SPDX-License-Identifier: MIT
#pragma once

// The production reply reader and rewrite, run on in-memory input, and their agreement with
// the models; shared by the differential tests and the fuzz targets.

#include "support/TextRewrite.h"
#include "gamma_control/GammaQuery.h"
#include "models/ReplyModel.h"
#include "models/TokenModel.h"

#include <cstring>
#include <optional>
#include <string>

namespace model {

using gamma_values::GammaTriple;

inline GammaTriple productionReply(const std::string &bytes) {
    return gamma_control::readGammaReply(bytes);
}

inline bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

inline bool repliesAgree(const std::string &bytes) {
    const GammaTriple a = productionReply(bytes), b = readReply(bytes);
    return sameBits(a.red, b.red) && sameBits(a.green, b.green) && sameBits(a.blue, b.blue);
}

inline const GammaTriple kTriple{1.25f, 0.9f, 2.0f};

// The production rewrite, reading the text in blocks of the given size and keeping at most
// `maxChanges` changes a section before it reads the section again.
inline std::optional<std::string> productionRewrite(const std::string &text, std::size_t blockSize,
                                                    std::size_t maxChanges = 4096,
                                                    const std::string &output = "") {
    std::optional<std::string_view> named;
    if (!output.empty())
        named = output;
    return rewriteText(text, kTriple, blockSize, maxChanges, named).text;
}

inline bool rewritesAgree(const std::string &text, std::size_t blockSize,
                          std::size_t maxChanges = 4096, const std::string &output = "") {
    return productionRewrite(text, blockSize, maxChanges, output) == rewrite(text, kTriple, output);
}

} // namespace model
