// SPDX-License-Identifier: MIT
#include "config_reader/LineSkipVector.h"

#if defined(__x86_64__)
#include "config_reader/LineSkipClassify.h"

#include <immintrin.h>

namespace config_reader {

// Compiled for AVX2 in a file of its own.
std::size_t quietLinesWide(const char *data, std::size_t size, SkipMode mode);

namespace {
// 16 bytes at a time.
struct Sse2 {
    using Vec = __m128i;
    // Must divide 64, since the classifier steps through a chunk by this width: four loads here.
    static constexpr int kWidth = 16;
    // Needs no alignment: the "model" test loads from 1 to 4 bytes past each part.
    static Vec load(const char *at) { return _mm_loadu_si128(reinterpret_cast<const Vec *>(at)); }
    static Vec set(char c) { return _mm_set1_epi8(c); }
    static Vec eq(Vec a, Vec b) { return _mm_cmpeq_epi8(a, b); }
    static Vec either(Vec a, Vec b) { return _mm_or_si128(a, b); }
    static Vec both(Vec a, Vec b) { return _mm_and_si128(a, b); }
    // Complements the first operand, so `andNot(model, m)` keeps each "m" that does not begin
    // "model".
    static Vec andNot(Vec a, Vec b) { return _mm_andnot_si128(a, b); }
    static Vec sub(Vec a, Vec b) { return _mm_sub_epi8(a, b); }
    // Must compare unsigned: in `numberish`, "9" less "," is 13 and passes, while "+" wraps to 255
    // and fails.
    static Vec minUnsigned(Vec a, Vec b) { return _mm_min_epu8(a, b); }
    static unsigned mask(Vec a) { return unsigned(_mm_movemask_epi8(a)); }
};
} // namespace

std::size_t quietLinesByChunkNarrow(const char *data, std::size_t size, SkipMode mode) {
    return quietChunksFor<Classify<Sse2>>(data, size, mode);
}

std::size_t quietLinesByChunk(const char *data, std::size_t size, SkipMode mode) {
    // Asked once, on the first call; AVX2 code would fault on a processor without it.
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide ? quietLinesWide(data, size, mode) : quietLinesByChunkNarrow(data, size, mode);
}

} // namespace config_reader
#else
namespace config_reader {

// With 0 passed over, `quietLines` takes every byte through `quietLinesByByte`.
std::size_t quietLinesByChunk(const char *, std::size_t, SkipMode) {
    return 0;
}

std::size_t quietLinesByChunkNarrow(const char *, std::size_t, SkipMode) {
    return 0;
}

} // namespace config_reader
#endif
