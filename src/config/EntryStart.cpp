// SPDX-License-Identifier: MIT
#include "config/EntryStart.h"

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace config {

namespace {
// Finds the first newline in [from, last) that is followed by neither `#` nor another newline, and
// returns a pointer to that newline, not to the byte after it. The byte loop applies the same test
// as the vector loops. Each test looks one byte ahead, so `*last` must be readable.
bool startsEntry(const char *newline) {
    return *newline == '\n' && newline[1] != '#' && newline[1] != '\n';
}
} // namespace

const char *findEntryStart(const char *from, const char *last) {
    const char *at = from;
#if defined(__SSE2__)
    // Sixteen positions at a time, four such at once: a newline here and neither `#` nor a
    // newline one byte on.
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i hash = _mm_set1_epi8('#');
    const auto hits = [&](const char *p) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 1));
        const __m128i boring =
            _mm_or_si128(_mm_cmpeq_epi8(next, hash), _mm_cmpeq_epi8(next, newline));
        return _mm_andnot_si128(boring, _mm_cmpeq_epi8(here, newline));
    };
    for (; last - at >= 64; at += 64) {
        const __m128i any = _mm_or_si128(_mm_or_si128(hits(at), hits(at + 16)),
                                         _mm_or_si128(hits(at + 32), hits(at + 48)));
        // `at` stays on this stretch, so the next loop can find the exact position.
        if (_mm_movemask_epi8(any) != 0)
            break;
    }
    for (; last - at >= 16; at += 16) {
        // The lowest set bit is the earliest hit: a mask of 0x0108 gives at + 3.
        if (const int found = _mm_movemask_epi8(hits(at)))
            return at + __builtin_ctz(unsigned(found));
    }
#endif
    for (; at < last; ++at)
        if (startsEntry(at))
            return at;
    return nullptr;
}

} // namespace config
