// SPDX-License-Identifier: MIT
// The quick look for quiet lines with AVX2. This file alone is compiled for AVX2, and is used
// only where the processor has it; it defines nothing else that other files could pick up.
#if defined(__x86_64__)
#include "config_reader/LineSkipClassify.h"

#include <immintrin.h>

namespace config_reader {

namespace {
// 32 bytes at a time.
struct Avx2 {
    using Vec = __m256i;
    static constexpr int kWidth = 32;
    static Vec load(const char *at) {
        return _mm256_loadu_si256(reinterpret_cast<const Vec *>(at));
    }
    static Vec set(char c) { return _mm256_set1_epi8(c); }
    static Vec eq(Vec a, Vec b) { return _mm256_cmpeq_epi8(a, b); }
    static Vec either(Vec a, Vec b) { return _mm256_or_si256(a, b); }
    static Vec both(Vec a, Vec b) { return _mm256_and_si256(a, b); }
    static Vec andNot(Vec a, Vec b) { return _mm256_andnot_si256(a, b); }
    static Vec sub(Vec a, Vec b) { return _mm256_sub_epi8(a, b); }
    static Vec minUnsigned(Vec a, Vec b) { return _mm256_min_epu8(a, b); }
    static unsigned mask(Vec a) { return unsigned(_mm256_movemask_epi8(a)); }
};
} // namespace

std::size_t quietLinesWide(const char *data, std::size_t size, SkipMode mode) {
    return quietChunksFor<Classify<Avx2>>(data, size, mode);
}

} // namespace config_reader
#endif
