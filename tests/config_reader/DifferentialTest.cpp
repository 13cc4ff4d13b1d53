// SPDX-License-Identifier: MIT
// Generated inputs run through the production code and through the plain models; the results
// must agree. The seed is fixed so a failure reproduces; a failing input is shrunk before it
// is reported, so it can be kept below as a regression case.
#include "config_reader/EntryStart.h"
#include "models/Production.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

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

    // A configuration built of sections (Monitor, Screen, ServerLayout and others) whose
    // names refer to each other in several spellings of the same few names, entries in all
    // cases, comments, long lines, CR/LF line ends, stray bytes, and sometimes no final
    // newline or no EndSection, in any order.
    std::string configLike() {
        static const char *const names[] = {"mon",   "MON", "m_on", "M On", "mon2",
                                            "Mon_2", "m#1", "mon",  "scr",  ""};
        static const char *const entries[] = {"\tHorizSync 31.5 - 64.3",
                                              "\tVertRefresh 50 - 90",
                                              "\tvert_refresh 60",
                                              "\tVERTREFRESH 70 # Gamma next",
                                              "\tGamma 1.3 0.9 0.7",
                                              "\tgamma 2",
                                              "\tGA_MMA 1.5",
                                              "Gamma",
                                              "  Gamma\t2#old",
                                              "\tGammaX 2",
                                              "\tOption \"Gamma\" \"on\"",
                                              "# VertRefresh and Gamma",
                                              "  # Gamma",
                                              "#",
                                              "",
                                              " \t ",
                                              "\tSubSection \"Display\"",
                                              "\tEndSubSection",
                                              "\tDevice \"dummy\"",
                                              "\tIdentifier",
                                              "\tMonitor",
                                              "\"Gamma\" 1",
                                              "Section \"Device\""};
        std::vector<std::string> sections;
        const auto quoted = [&] {
            return std::string("\"") + names[below(std::size(names))] + "\"";
        };
        const auto endLine = [&] { return below(6) == 0 ? "\r\n" : "\n"; };
        const auto randomEntry = [&]() -> std::string {
            const int which = below(int(std::size(entries)) + 3);
            if (which == int(std::size(entries)))
                return "# " + std::string(200 + below(600), 'x') + (below(2) ? "Gamma" : "") +
                       std::string(below(300), 'y');
            if (which == int(std::size(entries)) + 1)
                return randomBytes(20);
            if (which == int(std::size(entries)) + 2)
                return "\tIdentifier " + quoted() + " " + std::string(below(2) * 300, 'z');
            return entries[which];
        };
        // One section of the kind: its own entries in random places among random others.
        const auto section = [&](const char *kind, std::vector<std::string> own) {
            const int others = below(5);
            for (int i = 0; i < others; ++i)
                own.insert(own.begin() + below(int(own.size()) + 1), randomEntry());
            std::string text =
                std::string(below(4) == 0 ? "section \"" : "Section \"") + kind + "\"" + endLine();
            for (const std::string &entry : own)
                text += entry + endLine();
            if (below(10) != 0)
                text += std::string(below(3) == 0 ? "End_Section" : "EndSection") + endLine();
            sections.push_back(text);
        };
        for (int i = below(8) == 0 ? 0 : 1 + below(3); i > 0; --i)
            section(below(3) == 0 ? "moni_tor" : "Monitor",
                    {std::string(below(3) == 0 ? "\tIDENTIFIER " : "\tIdentifier ") + quoted()});
        for (int i = below(8) == 0 ? 0 : 1 + below(2); i > 0; --i) {
            std::vector<std::string> own{"\tIdentifier " + quoted()};
            for (int m = below(5) == 0 ? 0 : 1 + below(2); m > 0; --m)
                own.push_back(std::string(below(2) ? "\tMonitor " : "\tmonitor ") + quoted() +
                              (below(3) == 0 ? " # the monitor" : ""));
            section(below(2) ? "Screen" : "screen", own);
        }
        if (below(3) == 0) {
            std::vector<std::string> own{"\tIdentifier \"L\""};
            for (int n = below(3); n > 0; --n)
                own.push_back("\tScreen " + std::string(below(2) ? "0 " : "") + quoted() +
                              (below(2) ? " 0 0" : ""));
            section(below(2) ? "ServerLayout" : "Server_Layout", own);
        }
        if (below(2) == 0)
            section("Device", {"\tIdentifier \"dummy\"", "\tDriver \"dummy\""});
        std::shuffle(sections.begin(), sections.end(), random_);
        std::string text;
        for (const std::string &s : sections) {
            if (below(5) == 0)
                text += randomEntry() + endLine();
            text += s;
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

// The search that passes over comment lines many bytes at a time finds what a byte-by-byte look
// finds, wherever the lines and the search's own 16- and 64-byte steps fall.
TEST(Differential, EntryStartSearchAgreesWithALookAtEachByte) {
    Generator generate(777);
    for (int i = 0; i < kCases; ++i) {
        std::string text;
        for (int length = generate.below(300); length > 0; --length)
            text += "#\n x"[generate.below(4)];
        text += '\n';
        const char *last = text.data() + text.size() - 1;
        for (std::size_t from = 0; from < text.size(); from += 1 + generate.below(20)) {
            const char *expected = nullptr;
            for (const char *at = text.data() + from; at < last && !expected; ++at)
                if (at[0] == '\n' && at[1] != '#' && at[1] != '\n')
                    expected = at;
            ASSERT_EQ(config::findEntryStart(text.data() + from, last), expected)
                << escaped(text) << " from " << from;
        }
    }
}

// Inputs the generators once found disagreeing, kept once fixed.
TEST(Differential, RegressionCases) {
    for (const std::string &reply : {std::string("99999999999999999999999999999999999999999")})
        EXPECT_TRUE(repliesAgree(reply)) << escaped(reply);
}

} // namespace
