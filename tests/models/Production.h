// SPDX-License-Identifier: MIT
#pragma once

// The production reply reader and rewrite, run on in-memory input, and their agreement with
// the models; shared by the differential tests and the fuzz targets.

#include "config/GammaLineRewrite.h"
#include "gamma/GammaQuery.h"
#include "models/ReplyModel.h"
#include "models/RewriteModel.h"
#include "support/ByteStream.h"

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
    char *output = nullptr;
    std::size_t size = 0;
    std::FILE *out = open_memstream(&output, &size);
    std::FILE *in = openBytes(text);
    const config::RewriteResult result = config::rewriteWithGammaLine(in, out, triple, blockSize);
    if (result == config::RewriteResult::ReadFailed || result == config::RewriteResult::WriteFailed)
        std::abort();
    std::fclose(in);
    std::fclose(out);
    std::string rewritten(output, size);
    std::free(output);
    if (result == config::RewriteResult::NoAnchor)
        return std::nullopt;
    return rewritten;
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
