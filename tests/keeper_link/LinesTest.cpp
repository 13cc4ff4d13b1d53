// SPDX-License-Identifier: MIT
// The lines between the window and the keeper: each kind written and read back the same, the
// names' escapes, the lines either side refuses, and the cut of what a socket gives into lines
// with one too long dropped.
#include "keeper_link/Lines.h"
#include "keeper_link/LineReader.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

using namespace keeper_link;

// Pins the text protocol in both directions. encode turns a typed message into one line with its
// newline, and parseKeeperLine and parseWindowLine take a line without it and give the message, or
// nothing when the line is malformed. Names pass through encodeName and decodeName, so a space in
// a name cannot be taken for the space between two fields. LineReader cuts a stream of bytes into
// lines of the form the parsers take, keeps an unfinished one for the next feed and marks one that
// is too long.
TEST(KeeperLines, EachKeeperLineIsWrittenAsAgreedAndReadBackTheSame) {
    struct Case {
        KeeperLine line;
        const char *text;
    } const cases[] = {
        {ManagerNone{}, "manager none\n"},
        {OutputHeld{"DP-1", 1024, {1.2f, 1.0f, 0.85f}},
         "output DP-1 held 1024 1.200 1.000 0.850\n"},
        {OutputHeld{"Dell U2415 %1", 256, {1, 1, 1}},
         "output Dell%20U2415%20%251 held 256 1.000 1.000 1.000\n"},
        {OutputFailed{"HEADLESS-1", Failure::NoGamma, {}}, "output HEADLESS-1 failed no-gamma\n"},
        {OutputFailed{"DP-2", Failure::Taken, {}}, "output DP-2 failed taken\n"},
        {OutputFailed{"DP-2", Failure::Taken, {"night light"}},
         "output DP-2 failed taken night%20light\n"},
        {OutputFailed{"HDMI-A-1", Failure::Lost, {}}, "output HDMI-A-1 failed lost\n"},
        {OutputGone{"HDMI-A-1"}, "gone HDMI-A-1\n"},
        {Ready{}, "ready\n"},
        {Bye{}, "bye\n"},
        {Error{Refusal::BadLine, {}}, "error bad-line\n"},
        {Error{Refusal::UnknownOutput, "DP-9"}, "error DP-9 unknown-output\n"},
        {Error{Refusal::BadValue, "DP-1"}, "error DP-1 bad-value\n"},
        {Error{Refusal::NotHeld, "*"}, "error * not-held\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(encode(c.line), c.text);
        std::string_view text = c.text;
        // The parser takes the line without the newline that encode ends it with.
        text.remove_suffix(1);
        const std::optional<KeeperLine> read = parseKeeperLine(text);
        ASSERT_TRUE(read);
        // Encoding the parsed line again compares its fields through the text, so the message
        // types need no equality of their own.
        EXPECT_EQ(encode(*read), c.text);
    }
}

TEST(KeeperLines, WindowLinesAreWrittenAsAgreedAndTheirValuesChecked) {
    EXPECT_EQ(encode(WindowLine{Set{"DP-1", gamma_values::GammaTriple{1.5f, 1, 2}}}),
              "set DP-1 1.500 1.000 2.000\n");
    EXPECT_EQ(encode(WindowLine{Set{"*", gamma_values::GammaTriple{0.8f, 0.8f, 0.8f}}}),
              "set * 0.800 0.800 0.800\n");
    EXPECT_EQ(encode(WindowLine{Get{}}), "get\n");
    // A malformed line is kept apart from a bad value. A wrong number of fields, a doubled or
    // trailing space, a tab or a broken escape gives no line at all. Three fields of which one is
    // no usable number still give a Set with its name but an empty gamma: 0.09 and 10.001 lie just
    // outside the range, while 0.100 and 10.000 are taken.
    struct Case {
        const char *line;
        bool parsed;
        const char *name;
        std::optional<gamma_values::GammaTriple> gamma;
    } const cases[] = {
        {"set DP-1 1.5 1 2", true, "DP-1", gamma_values::GammaTriple{1.5f, 1, 2}},
        {"set * 0.100 10.000 1.25", true, "*", gamma_values::GammaTriple{0.1f, 10, 1.25f}},
        {"set A%20B 1 1 1", true, "A B", gamma_values::GammaTriple{1, 1, 1}},
        {"set DP-1 0.09 1 1", true, "DP-1", std::nullopt},
        {"set DP-1 1 10.001 1", true, "DP-1", std::nullopt},
        {"set DP-1 1 1 nan", true, "DP-1", std::nullopt},
        {"set DP-1 1 1 inf", true, "DP-1", std::nullopt},
        {"set DP-1 1,5 1 1", true, "DP-1", std::nullopt},
        {"set DP-1 1 1 1x", true, "DP-1", std::nullopt},
        {"set DP-1 1 1", false, nullptr, std::nullopt},
        {"set DP-1 1 1 1 1", false, nullptr, std::nullopt},
        {"set  DP-1 1 1 1", false, nullptr, std::nullopt},
        {"set DP-1 1 1 1 ", false, nullptr, std::nullopt},
        {"set DP%2 1 1 1", false, nullptr, std::nullopt},
        {"set DP%zz 1 1 1", false, nullptr, std::nullopt},
        {"set DP\t1 1 1 1", false, nullptr, std::nullopt},
        {"get now", false, nullptr, std::nullopt},
        {"GET", false, nullptr, std::nullopt},
        {"", false, nullptr, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<WindowLine> read = parseWindowLine(c.line);
        ASSERT_EQ(bool(read), c.parsed);
        if (!read)
            continue;
        // Each case that parses is a Set, since std::get would throw on a Get; the plain get line
        // is checked after the loop.
        const Set &set = std::get<Set>(*read);
        EXPECT_EQ(set.name, c.name);
        // This must end the test on a mismatch, because both gammas are dereferenced below when
        // the case has one.
        ASSERT_EQ(bool(set.gamma), bool(c.gamma));
        if (c.gamma) {
            EXPECT_TRUE(gamma_values::sameToThreeDecimals(*set.gamma, *c.gamma));
        }
    }
    EXPECT_TRUE(std::holds_alternative<Get>(*parseWindowLine("get")));
}

TEST(KeeperLines, TheKeeperLinesAWindowRefuses) {
    // Several of these are near misses of lines that are taken: bad-line with an output's name,
    // which it is written without, or a further word after no-gamma, though taken may carry one.
    for (const char *line :
         {"output DP-1 held 256 1 1", "output DP-1 held -1 1 1 1", "output DP-1 held 25x 1 1 1",
          "output DP-1 failed busy", "output DP-1 failed no-gamma someone", "output DP-1 kept",
          "gone", "gone A B", "error DP-1 bad-line", "error DP-1 sorry", "manager some",
          "ready now", "output %GG held 256 1 1 1"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(parseKeeperLine(line));
    }
}

TEST(KeeperLines, NamesEscapeEverySpaceControlPercentAndHighByte) {
    const std::string every = [] {
        std::string bytes;
        // Counting from 1 leaves the zero byte out; the other 255 values are all tried.
        for (int byte = 1; byte < 256; ++byte)
            bytes += char(byte);
        return bytes;
    }();
    const std::string encoded = encodeName(every);
    for (const char c : encoded) {
        // As unsigned, a high byte left unescaped is printed in the failure as its own number and
        // not as a negative one.
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte > 0x20 && byte < 0x7f) << int(byte);
    }
    EXPECT_EQ(decodeName(encoded), every);
    EXPECT_EQ(encodeName("eDP-1"), "eDP-1");
    EXPECT_EQ(encodeName("50%"), "50%25");
    // Lower-case hex digits are read too, and 2f gives the slash.
    EXPECT_EQ(decodeName("a%2fb"), "a/b");
    EXPECT_FALSE(decodeName(""));
    EXPECT_FALSE(decodeName("%"));
    EXPECT_FALSE(decodeName("a%2"));
}

TEST(KeeperLines, NumbersKeepTheFullStopInADesktopsLocale) {
    // The text setlocale points to may be overwritten by its next call, so it is copied before the
    // locale changes.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale";
    EXPECT_EQ(encode(KeeperLine{OutputHeld{"DP-1", 256, {1.25f, 1, 1}}}),
              "output DP-1 held 256 1.250 1.000 1.000\n");
    const auto read = parseWindowLine("set DP-1 1.25 1 1");
    // The line is parsed while the comma is in force, but the locale is put back before the
    // assertions: a failing ASSERT leaves the test at once and would keep the comma for the tests
    // after it.
    std::setlocale(LC_NUMERIC, before.c_str());
    ASSERT_TRUE(read && std::get<Set>(*read).gamma);
    EXPECT_FLOAT_EQ(std::get<Set>(*read).gamma->red, 1.25f);
}

TEST(LineReader, CutsLinesWhereverTheBytesBreakAndDropsAnOverlongOne) {
    LineReader reader;
    EXPECT_TRUE(reader.feed("se").empty());
    // The first line is joined from both feeds, and the unfinished "re" waits for the feed that
    // completes it.
    auto lines = reader.feed("t A 1 1 1\nget\nre");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "set A 1 1 1");
    EXPECT_EQ(lines[1].text, "get");
    lines = reader.feed("ady\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "ready");

    // A line of exactly kMaxLine bytes is taken; one byte more, in any number of pieces, is not,
    // and the next line is read as it comes.
    const std::string longest(kMaxLine, 'x');
    // The limit counts the text without its newline.
    lines = reader.feed(longest + "\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(lines[0].overlong);
    EXPECT_EQ(lines[0].text.size(), kMaxLine);
    // No newline has come yet, so nothing is given out at exactly the limit, and nothing either
    // when the next bytes go past it.
    EXPECT_TRUE(reader.feed(longest).empty());
    EXPECT_TRUE(reader.feed("y").empty());
    EXPECT_TRUE(reader.feed(std::string(100000, 'z')).empty());
    // The overlong line is told once, when its newline arrives, with its text dropped; it keeps
    // its place before the line that follows.
    lines = reader.feed("\nget\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].overlong);
    EXPECT_TRUE(lines[0].text.empty());
    EXPECT_FALSE(lines[1].overlong);
    EXPECT_EQ(lines[1].text, "get");
}

} // namespace
