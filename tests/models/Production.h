// SPDX-License-Identifier: MIT
#pragma once

// The production reply reader and rewrite, run on in-memory input, and their agreement with
// the models; shared by the differential tests and the fuzz targets.

#include "config_reader/GammaLineRewrite.h"
#include "gamma/GammaQuery.h"
#include "models/ReplyModel.h"
#include "models/RewriteModel.h"
#include "support/ByteStream.h"
#include "support/StringOutput.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace model {

using gammactl::GammaTriple;

inline GammaTriple productionReply(const std::string &bytes) {
    return gammactl::readGammaReply(bytes);
}

// The production rewrite reading the text in blocks of the given size; nothing when it finds
// no anchor.
inline std::optional<std::string> productionRewrite(const std::string &text, GammaTriple triple,
                                                    std::size_t blockSize) {
    StringOutput out;
    std::FILE *in = openBytes(text);
    const config::Rewrite result = config::rewriteWithGammaLine(in, out, triple, blockSize);
    std::fclose(in);
    if (result.result == config::RewriteResult::ReadFailed ||
        result.result == config::RewriteResult::WriteFailed)
        std::abort();
    if (result.result == config::RewriteResult::NoTarget)
        return std::nullopt;
    return out.text;
}

inline bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

inline bool repliesAgree(const std::string &bytes) {
    const GammaTriple a = productionReply(bytes), b = readReply(bytes);
    return sameBits(a.red, b.red) && sameBits(a.green, b.green) && sameBits(a.blue, b.blue);
}

inline const GammaTriple kTriple{1.25f, 0.9f, 2.0f};

inline bool rewritesAgree(const std::string &text, std::size_t blockSize) {
    return productionRewrite(text, kTriple, blockSize) == rewrite(text, kTriple);
}

} // namespace model
