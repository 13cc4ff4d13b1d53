// SPDX-License-Identifier: MIT
#pragma once

// The part of the quick look for quiet lines that does not depend on the processor: what the
// bit masks of a 64-byte chunk tell. Each translation unit that includes it gets its own copy,
// compiled for the instructions that unit may use.

#include "config_reader/LineSkip.h"

#include <cstddef>
#include <cstdint>

#if defined(__PCLMUL__)
#include <immintrin.h>
#endif

namespace config_reader {
namespace {
using Bits = std::uint64_t;

// One bit a byte, for the 64 bytes of a chunk: which bytes are what. What every chunk needs:
struct ChunkBits {
    Bits lineBreak; // LF
    Bits blank;     // space or tab
    Bits hash;
    Bits always; // a zero byte, a "G" where comments about gamma are sought
};

// And what only a chunk that holds part of an entry line needs, for the words it may hold. The
// classes only a few chunks need (what may end a number, a "0") are asked of the classifier
// where they could matter.
struct WordBits {
    Bits quote;
    Bits x;       // an "x" or "X", which may end the "0x" of a number
    Bits letters; // a letter a sought word starts with
    // Where Monitor-<output> options are sought: an "o" or "O", and a "-".
    Bits o;
    Bits dash;
};

// What the byte before bit 0 of a chunk was, for the classes that look one byte back.
struct BytesBefore {
    bool mayBeforeWord = true;
    bool mayBeforeQuote = true;
    bool nought = false;
};

// What may stand before a string's opening quote: a blank, a quote, a line break.
constexpr bool mayBeforeQuote(char c) {
    return c == ' ' || c == '\t' || c == '"' || c == '\n' || c == '\r';
}

// What may stand before a word: that, what may end a number (a digit, ".", "/", an "x"), and a
// "," or "-" that stands alone before a "_".
constexpr bool mayBeforeWord(char c) {
    return mayBeforeQuote(c) || (c >= '0' && c <= '9') || c == '.' || c == '/' || c == 'x' ||
           c == 'X' || c == ',' || c == '-';
}

// Each bit set where the bit below it is, bit 0 taking `before`.
Bits follow(Bits classes, bool before) {
    return (classes << 1) | Bits(before);
}

// From each start bit to the next line break, the start included; `carry` starts the first run
// at bit 0 and learns whether the last run goes on past bit 63.
Bits fillToLineEnd(Bits starts, Bits lineBreaks, bool &carry) {
    const Bits open = ~lineBreaks;
    starts = (starts | Bits(carry)) & open;
    const Bits sum = open + starts;
    carry = sum < open;
    // A later start in a run that an earlier one already filled shows up as a gap: fill it.
    return (open & (open ^ sum)) | starts;
}

// Each bit set where an odd number of bits stand below it (an exclusive prefix parity). A
// carry-less multiplication by all ones does it in one step where the processor has one.
inline Bits parityBelow(Bits bits) {
#if defined(__PCLMUL__)
    const __m128i product = _mm_clmulepi64_si128(_mm_set_epi64x(0, static_cast<long long>(bits)),
                                                 _mm_set1_epi8(char(0xff)), 0);
    return Bits(_mm_cvtsi128_si64(product)) ^ bits;
#else
    Bits prefix = bits;
    for (int step = 1; step < 64; step *= 2)
        prefix ^= prefix << step;
    return prefix ^ bits;
#endif
}

Bits upTo(int bit) {
    return bit == 63 ? ~Bits(0) : (Bits(2) << bit) - 1;
}

int highest(Bits bits) {
    return 63 - __builtin_clzll(bits);
}

// What the look carries from one chunk to the next.
struct Carry {
    bool lineStart = true; // bit 0 starts a line
    bool leadingBlanks = false;
    bool inEntry = false;
    bool quoted = false;
    bool optionOpen = false; // an "o" word with no quote after it goes on past bit 63
    BytesBefore before;
};

// Whether the chunk holds a line worth lexing; `firstLine` then receives the bit where that line
// starts, or -1 where it started in an earlier chunk. The chunk's words are classified only
// where it holds part of an entry line.
template <SoughtWords kWords, bool kOptions, typename Classify>
__attribute__((always_inline)) inline bool chunkSought(const ChunkBits &b, Classify &classify,
                                                       const char *chunk, Carry &carry,
                                                       int &firstLine, Bits &lineStarts) {
    lineStarts = (b.lineBreak << 1) | Bits(carry.lineStart);
    const Bits starts = lineStarts | Bits(carry.leadingBlanks);
    // The first byte of each line that is not blank.
    const Bits sum = b.blank + (starts & b.blank);
    Carry next;
    next.leadingBlanks = sum < b.blank;
    const Bits first = (starts & ~b.blank) | (sum & ~b.blank);
    const Bits entryStarts = first & ~b.hash & ~b.lineBreak;
    Bits sought = b.always;
    next.inEntry = carry.inEntry;
    const Bits entries = fillToLineEnd(entryStarts, b.lineBreak, next.inEntry);
    // An Option keyword whose line ends right at bit 0.
    if (kOptions && carry.optionOpen)
        sought |= b.lineBreak & 1;
    if constexpr (kWords == SoughtWords::All) {
        sought |= entryStarts;
    } else if (entries != 0) {
        const WordBits w = classify.template words<kWords, kOptions>(chunk);
        // Inside a string: an odd number of quotes before the byte on its line.
        const Bits parity = parityBelow(w.quote);
        bool flipCarry = carry.quoted && !carry.lineStart;
        const Bits flip = fillToLineEnd(lineStarts & parity & ~Bits(1), b.lineBreak, flipCarry);
        const Bits live = ~(parity ^ flip) & entries;
        // A quote that opens a string by the count must stand after a blank, a quote or the
        // line's start; one that does not is inside a word, the count tells nothing, and the
        // line is lexed. A letter only ever starts a word in an entry line.
        const Bits beforeQuote = b.blank | w.quote | b.lineBreak;
        sought |= w.quote & ~follow(beforeQuote, carry.before.mayBeforeQuote) & live;
        const Bits letters = w.letters & live, os = kOptions ? w.o & live : 0;
        Bits wordStarts = 0;
        if (letters | os)
            wordStarts =
                follow(beforeQuote | classify.numberish(chunk) | w.x, carry.before.mayBeforeWord);
        sought |= letters & wordStarts;
        if constexpr (kOptions) {
            // A "-" in a string, a "#" after a token, and the line end after an "o" word that
            // no quote follows (see SkipMode::outputOptions).
            sought |= (w.dash & entries & ~live) | (b.hash & live);
            next.optionOpen = carry.optionOpen;
            const Bits open =
                fillToLineEnd(os & wordStarts, w.quote | b.lineBreak, next.optionOpen);
            sought |= b.lineBreak & follow(open, carry.optionOpen);
        }
        // The "x" of a hexadecimal number, whose last letter a sought word may follow.
        if (const Bits xs = w.x & live)
            sought |= xs & follow(classify.nought(chunk), carry.before.nought);
        next.quoted = (((parity ^ flip) ^ w.quote) >> 63) != 0;
        const char last = chunk[63];
        next.before = {mayBeforeWord(last), mayBeforeQuote(last), last == '0'};
    }
    // After a chunk of comment lines and blanks alone, whatever stood in it, a word may follow
    // its last byte and a quote open a string there, and it was no "0" (or it was in a comment):
    // `next.before` keeps its first value.
    next.lineStart = (b.lineBreak >> 63) != 0;
    if (sought == 0) {
        carry = next;
        return false;
    }
    const int at = __builtin_ctzll(sought);
    const Bits before = lineStarts & upTo(at);
    firstLine = before ? highest(before) : -1;
    return true;
}

// The quiet lines of the chunks, each classified by a `Classify` (its bits, and its words where
// needed).
template <typename Classify, SoughtWords kWords, bool kGammaComments, bool kOptions>
std::size_t quietChunks(const char *data, std::size_t size) {
    Classify classify;
    Carry carry;
    std::size_t lineStart = 0;
    // A chunk is classified with a look at the 4 bytes after it.
    for (std::size_t at = 0; at + 64 + 4 <= size; at += 64) {
        int firstLine = -1;
        Bits lineStarts = 0;
        const char *chunk = data + at;
        if (chunkSought<kWords, kOptions>(classify.template bits<kGammaComments>(chunk), classify,
                                          chunk, carry, firstLine, lineStarts))
            return firstLine >= 0 ? at + std::size_t(firstLine) : lineStart;
        if (lineStarts)
            lineStart = at + std::size_t(highest(lineStarts));
    }
    return lineStart;
}

template <typename Classify, bool kGammaComments, bool kOptions>
std::size_t quietChunksWith(const char *data, std::size_t size, SoughtWords words) {
    switch (words) {
    case SoughtWords::All:
        return quietChunks<Classify, SoughtWords::All, kGammaComments, false>(data, size);
    case SoughtWords::SectionEnd:
        return quietChunks<Classify, SoughtWords::SectionEnd, kGammaComments, kOptions>(data, size);
    case SoughtWords::GammaOrEnd:
        return quietChunks<Classify, SoughtWords::GammaOrEnd, kGammaComments, kOptions>(data, size);
    case SoughtWords::DeviceWords:
        return quietChunks<Classify, SoughtWords::DeviceWords, kGammaComments, kOptions>(data,
                                                                                         size);
    case SoughtWords::MonitorWords:
        break;
    }
    return quietChunks<Classify, SoughtWords::MonitorWords, kGammaComments, kOptions>(data, size);
}

template <typename Classify, bool kGammaComments>
std::size_t quietChunksOf(const char *data, std::size_t size, SkipMode mode) {
    return mode.outputOptions
               ? quietChunksWith<Classify, kGammaComments, true>(data, size, mode.words)
               : quietChunksWith<Classify, kGammaComments, false>(data, size, mode.words);
}

template <typename Classify>
std::size_t quietChunksFor(const char *data, std::size_t size, SkipMode mode) {
    return mode.gammaComments ? quietChunksOf<Classify, true>(data, size, mode)
                              : quietChunksOf<Classify, false>(data, size, mode);
}
} // namespace
} // namespace config_reader
