// SPDX-License-Identifier: MIT
// Generated replies run through the production reader and through the plain model; the results
// must agree. The seeds are fixed so a failure reproduces.
#include "models/Production.h"
#include "support/Shrink.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using model::repliesAgree;

// Seeded random inputs are fed to repliesAgree through expectAgreement, one test drawing raw bytes
// and one drawing text assembled from reply fragments. Each test owns a generator whose single
// engine is advanced by every draw, so an input depends on all the draws before it. Adding a draw,
// changing a range or adding a fragment therefore changes the inputs that follow, even under the
// same seed. The last test needs no generator and checks a fixed text directly.
class ReplyGenerator {
public:
    explicit ReplyGenerator(unsigned seed) : random_(seed) {}

    // Both ends are included, so the result runs from 0 to n - 1 and n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::string randomBytes(int maxLength) {
        // The added 1 makes the full length reachable: randomBytes(260) gives 0 to 260 bytes, so
        // some inputs run past the 199 bytes that readReply takes.
        std::string bytes(std::size_t(below(maxLength + 1)), '\0');
        for (char &c : bytes)
            c = char(below(256));
        return bytes;
    }

    // Text that looks like a reply: numbers, signs, full stops, words and odd bytes.
    std::string replyLike() {
        // Positions matter here: entry 17 marks the zero byte, and replyLike tests for that
        // number. Inserting a fragment before it means changing the 17 as well.
        static const char *const pieces[] = {"-> Red ",
                                             ", Green ",
                                             ", Blue ",
                                             "1.300",
                                             "0.9",
                                             ".",
                                             "..",
                                             "-",
                                             "+",
                                             "e",
                                             "1e2",
                                             "1.000.5",
                                             " ",
                                             "\n",
                                             "\t",
                                             "\xc3\xa9",
                                             "\xff",
                                             "" /* zero */,
                                             "12345678901234567890",
                                             "0.000001",
                                             ":57"};
        std::string reply;
        // The count is drawn once, from 0 to 39, so an empty reply is among the cases.
        for (int count = below(40); count > 0; --count) {
            // With 21 fragments the draw runs from 0 to 23, and 21, 22 and 23 make a fresh number
            // such as 7.42. The zero byte is added as a char, because appending through a char
            // pointer stops at a zero byte.
            const int which = below(int(std::size(pieces)) + 3);
            if (which >= int(std::size(pieces)))
                reply += std::to_string(below(10)) + "." + std::to_string(below(1000));
            else if (which == 17)
                reply += '\0';
            else
                reply += pieces[which];
        }
        return reply;
    }

private:
    std::mt19937 random_;
};

constexpr int kCases = 4000;

TEST(ReplyDifferential, AgreesWithTheModelOnRandomBytes) {
    ReplyGenerator generate(20261218);
    for (int i = 0; i < kCases; ++i)
        expectAgreement(generate.randomBytes(260), repliesAgree);
}

TEST(ReplyDifferential, AgreesWithTheModelOnReplyLikeText) {
    ReplyGenerator generate(4711);
    for (int i = 0; i < kCases; ++i)
        expectAgreement(generate.replyLike(), repliesAgree);
}

// Inputs the generators once found disagreeing, kept once fixed.
TEST(ReplyDifferential, RegressionCases) {
    // The digits go far beyond a 64-bit integer and hold no full stop, so both readers must treat
    // an oversized number alike.
    for (const std::string &reply : {std::string("99999999999999999999999999999999999999999")})
        EXPECT_TRUE(repliesAgree(reply)) << escaped(reply);
}

} // namespace
