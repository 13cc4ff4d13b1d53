// SPDX-License-Identifier: MIT
// Generated inputs run through the production code and through the plain models; the results
// must agree. The seed is fixed so a failure reproduces; a failing input is shrunk before it
// is reported, so it can be kept below as a regression case.
#include "models/Production.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>
#include <string>

namespace {

using model::repliesAgree;

using gammactl::GammaTriple;

// Removes pieces of a failing input for as long as it keeps failing.
std::string shrink(std::string input, const std::function<bool(const std::string &)> &agrees) {
    for (std::size_t chunk = input.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t at = 0; at + chunk <= input.size();) {
            std::string smaller = input;
            smaller.erase(at, chunk);
            if (!agrees(smaller))
                input = smaller;
            else
                at += chunk;
        }
    }
    return input;
}

std::string escaped(const std::string &bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        char hex[8];
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"')
            out += char(c);
        else {
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

void expectAgreement(const std::string &input,
                     const std::function<bool(const std::string &)> &agrees) {
    if (!agrees(input))
        ADD_FAILURE() << "production and model disagree; shrunk input: \""
                      << escaped(shrink(input, agrees)) << "\"";
}

class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // A block size for the rewrite: mostly tiny ones, so that keywords and lines straddle
    // blocks and lines are longer than a block, and sometimes the program's own.
    std::size_t blockSize() {
        static const std::size_t sizes[] = {1,  2,  3,  5,   8,   11,   16,
                                            17, 31, 64, 100, 333, 4096, config::kRewriteBlockSize};
        return sizes[below(int(std::size(sizes)))];
    }

    std::string randomBytes(int maxLength) {
        std::string bytes(below(maxLength + 1), '\0');
        for (char &c : bytes)
            c = char(below(256));
        return bytes;
    }

    // Text that looks like a reply: numbers, signs, full stops, words and odd bytes.
    std::string replyLike() {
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
                                             "" /* a zero byte */,
                                             "12345678901234567890",
                                             "0.000001",
                                             ":57"};
        std::string reply;
        const int count = below(40);
        for (int i = 0; i < count; ++i) {
            const int which = below(std::size(pieces) + 3);
            if (which >= int(std::size(pieces)))
                reply += std::to_string(below(10)) + "." + std::to_string(below(1000));
            else if (which == 17)
                reply += '\0';
            else
                reply += pieces[which];
        }
        return reply;
    }

    // A configuration built from sections, keywords in all cases, comments, long lines,
    // CR/LF line ends and sometimes no final newline.
    std::string configLike() {
        static const char *const lines[] = {
            "Section \"Monitor\"",
            "EndSection",
            "EndSection # Gamma above",
            "\tIdentifier \"mon\"",
            "\tIdentifier \"GammaMonitor\"",
            "\tHorizSync 31.5 - 64.3",
            "\tVertRefresh 50 - 90",
            "\tVertRefresh 50 - 90   # Gamma is set on the next line",
            "\tGamma 1.3 0.9 0.7",
            "Gamma",
            "  Gamma\t2#old",
            "\tGamma 1 # VertRefresh",
            "\tgamma 2",
            "\tGAMMA 2",
            "\tvertrefresh 60",
            "# VertRefresh and Gamma",
            "# VertRefresh is in Hz",
            "  # Gamma",
            "#",
            "",
            " \t ",
            "\tGammaX",
            "\tVertRefreshGamma",
            "Section \"Screen\"",
            "\tModes \"1024x768\""};
        std::string text;
        const int count = below(30);
        for (int i = 0; i < count; ++i) {
            const int which = below(std::size(lines) + 2);
            if (which == int(std::size(lines)))
                text += "# " + std::string(200 + below(600), 'x') + (below(2) ? "Gamma" : "") +
                        std::string(below(300), 'y');
            else if (which == int(std::size(lines)) + 1)
                text += randomBytes(20);
            else
                text += lines[which];
            text += below(5) == 0 ? "\r\n" : "\n";
        }
        if (!text.empty() && below(3) == 0)
            text.pop_back();
        return text;
    }

private:
    std::mt19937 random_;
};

constexpr int kCases = 4000;

TEST(Differential, ReplyReaderAgreesWithTheModelOnRandomBytes) {
    Generator generate(20261218);
    for (int i = 0; i < kCases; ++i)
        expectAgreement(generate.randomBytes(260), repliesAgree);
}

TEST(Differential, ReplyReaderAgreesWithTheModelOnReplyLikeText) {
    Generator generate(4711);
    for (int i = 0; i < kCases; ++i)
        expectAgreement(generate.replyLike(), repliesAgree);
}

// The rewrite through blocks of the given size agrees with the model.
std::function<bool(const std::string &)> rewritesAgree(std::size_t blockSize) {
    return [blockSize](const std::string &text) { return model::rewritesAgree(text, blockSize); };
}

TEST(Differential, RewriteAgreesWithTheModelOnRandomBytes) {
    Generator generate(1234);
    for (int i = 0; i < kCases; ++i) {
        const std::size_t blockSize = generate.blockSize();
        SCOPED_TRACE("block size " + std::to_string(blockSize));
        expectAgreement(generate.randomBytes(400), rewritesAgree(blockSize));
    }
}

TEST(Differential, RewriteAgreesWithTheModelOnConfigurations) {
    Generator generate(98765);
    for (int i = 0; i < kCases; ++i) {
        const std::size_t blockSize = generate.blockSize();
        SCOPED_TRACE("block size " + std::to_string(blockSize));
        expectAgreement(generate.configLike(), rewritesAgree(blockSize));
    }
}

// Inputs the generators once found disagreeing, kept once fixed.
TEST(Differential, RegressionCases) {
    for (const std::string &reply : {std::string("99999999999999999999999999999999999999999")})
        EXPECT_TRUE(repliesAgree(reply)) << escaped(reply);
}

} // namespace
