// SPDX-License-Identifier: MIT
#include "config_reader/EntryStart.h"

#include <cstddef>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace config {

namespace {
// Reads one byte past newline, so even the last position tested needs a readable byte after it.
bool startsEntry(const char *newline) {
    return *newline == '\n' && newline[1] != '#' && newline[1] != '\n';
}

#if defined(__x86_64__)
// Sixteen positions: a newline here and neither `#` nor a newline one byte on.
__m128i hits16(const char *at) {
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
    // The load one byte on reaches at[16], so with 16 positions left it touches last itself, which
    // the caller keeps readable.
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + 1));
    const __m128i boring =
        _mm_or_si128(_mm_cmpeq_epi8(next, _mm_set1_epi8('#')), _mm_cmpeq_epi8(next, newline));
    // andnot inverts its first operand, so the order matters: in "\n\n#\nA" only position 3 stays
    // set.
    return _mm_andnot_si128(boring, _mm_cmpeq_epi8(here, newline));
}

// The same test on thirty-two positions, where the processor can.
__attribute__((target("avx2"))) inline __m256i hits32(const char *at) {
    const __m256i newline = _mm256_set1_epi8('\n');
    const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at));
    const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at + 1));
    const __m256i boring = _mm256_or_si256(_mm256_cmpeq_epi8(next, _mm256_set1_epi8('#')),
                                           _mm256_cmpeq_epi8(next, newline));
    return _mm256_andnot_si256(boring, _mm256_cmpeq_epi8(here, newline));
}

// Passes over 64 positions at a time while none holds an entry's start.
__attribute__((target("avx2"))) const char *skipWideBlocks(const char *at, const char *last) {
    for (; last - at >= 64; at += 64)
        if (_mm256_movemask_epi8(_mm256_or_si256(hits32(at), hits32(at + 32))) != 0)
            break;
    return at;
}

// Stops at the block holding a hit, not at the hit itself, or with fewer than 64 positions left;
// the caller's finer loops go on from there.
const char *skipNarrowBlocks(const char *at, const char *last) {
    for (; last - at >= 64; at += 64) {
        const __m128i any = _mm_or_si128(_mm_or_si128(hits16(at), hits16(at + 16)),
                                         _mm_or_si128(hits16(at + 32), hits16(at + 48)));
        if (_mm_movemask_epi8(any) != 0)
            break;
    }
    return at;
}
#endif
} // namespace

const char *findEntryStart(const char *from, const char *last) {
    const char *at = from;
#if defined(__x86_64__)
    // The AVX2 code may run only where the processor has it; the static asks once.
    static const bool wide = __builtin_cpu_supports("avx2");
    at = wide ? skipWideBlocks(at, last) : skipNarrowBlocks(at, last);
    // Bit i of the mask stands for at + i, so the lowest set bit is the earliest hit: 0x28 gives
    // at + 3.
    for (; last - at >= 16; at += 16)
        if (const int found = _mm_movemask_epi8(hits16(at)))
            return at + __builtin_ctz(unsigned(found));
#endif
    // Takes the under 16 positions left over, or the whole range on other processors; an empty
    // range falls through to nullptr.
    for (; at < last; ++at)
        if (startsEntry(at))
            return at;
    return nullptr;
}

} // namespace config
