// SPDX-License-Identifier: MIT
#pragma once

// The classification of a 64-byte chunk for the quick look, written once for any width of
// vector: `V` gives the vector type, its width in bytes and its operations. Each translation
// unit that includes it gets its own copy, compiled for the instructions that unit may use.

#include "config_reader/LineSkipChunks.h"

namespace config_reader {
namespace {

template <typename V> struct Classify {
    using Vec = typename V::Vec;

    template <bool kGammaComments> ChunkBits bits(const char *at) {
        ChunkBits out{};
        Bits cr = 0;
        for (int part = 0; part < 64; part += V::kWidth) {
            const Vec v = V::load(at + part);
            const auto is = [v](char c) { return V::eq(v, V::set(c)); };
            put(out.lineBreak, is('\n'), part);
            put(cr, is('\r'), part);
            put(out.blank, V::either(is(' '), is('\t')), part);
            put(out.hash, is('#'), part);
            put(out.always, kGammaComments ? V::either(is('\0'), is('G')) : is('\0'), part);
        }
        // A CR right before an LF only ends the line; any other makes the server read the
        // line in pieces of its own, and the line is lexed.
        const Bits beforeLineFeed = (out.lineBreak >> 1) | (Bits(at[64] == '\n') << 63);
        out.blank |= cr & beforeLineFeed;
        out.always |= cr & ~beforeLineFeed;
        return out;
    }

    template <SoughtWords kWords, bool kOptions> WordBits words(const char *at) {
        WordBits out{};
        for (int part = 0; part < 64; part += V::kWidth) {
            const Vec v = V::load(at + part);
            const auto is = [v](char c) { return V::eq(v, V::set(c)); };
            const Vec lower = V::either(v, V::set(0x20));
            const auto isLower = [lower](char c) { return V::eq(lower, V::set(c)); };
            Vec letters = V::either(isLower('e'), is('_'));
            if constexpr (kWords == SoughtWords::GammaOrEnd ||
                          kWords == SoughtWords::MonitorWords) {
                // An "m" that does not begin "model" (ModeLine, ModelName).
                const auto isLowerAt = [at, part](int ahead, char c) {
                    return V::eq(V::either(V::load(at + part + ahead), V::set(0x20)), V::set(c));
                };
                const Vec model = V::both(V::both(isLowerAt(1, 'o'), isLowerAt(2, 'd')),
                                          V::both(isLowerAt(3, 'e'), isLowerAt(4, 'l')));
                letters =
                    V::either(letters, V::either(isLower('g'), V::andNot(model, isLower('m'))));
            }
            if constexpr (kWords == SoughtWords::MonitorWords)
                letters = V::either(letters, V::either(isLower('i'), isLower('v')));
            if constexpr (kWords == SoughtWords::DeviceWords)
                letters = V::either(letters, V::either(isLower('i'), isLower('m')));
            if constexpr (kOptions) {
                put(out.o, isLower('o'), part);
                put(out.dash, is('-'), part);
            }
            put(out.quote, is('"'), part);
            put(out.x, isLower('x'), part);
            put(out.letters, letters, part);
        }
        return out;
    }

    // A digit, ".", "/", "," or "-", by one range.
    Bits numberish(const char *at) {
        Bits out = 0;
        for (int part = 0; part < 64; part += V::kWidth) {
            const Vec offset = V::sub(V::load(at + part), V::set(','));
            put(out, V::eq(V::minUnsigned(offset, V::set(13)), offset), part);
        }
        return out;
    }

    Bits nought(const char *at) {
        Bits out = 0;
        for (int part = 0; part < 64; part += V::kWidth)
            put(out, V::eq(V::load(at + part), V::set('0')), part);
        return out;
    }

private:
    static void put(Bits &into, Vec found, int part) { into |= Bits(V::mask(found)) << part; }
};

} // namespace
} // namespace config_reader
