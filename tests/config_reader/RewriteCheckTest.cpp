// SPDX-License-Identifier: MIT
// The check of a rewritten configuration against the old one with the save's edits: it passes
// what the save writes, and finds each way a wrong edit makes the server read the new file
// otherwise, at the line where that begins.
#include "config_reader/RewriteCheck.h"
#include "config_reader/RewritePlan.h"
#include "support/TextRewrite.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using config_reader::Edit;
using config_reader::RewriteCheck;

config_reader::ReadBytes readerOf(const std::string &bytes) {
    return [&bytes](char *into, std::size_t size, off_t offset) -> ssize_t {
        if (offset >= off_t(bytes.size()))
            return 0;
        const std::size_t n = std::min(size, bytes.size() - std::size_t(offset));
        std::memcpy(into, bytes.data() + offset, n);
        return ssize_t(n);
    };
}

RewriteCheck::Verdict check(const std::string &before, const std::string &after,
                            const std::vector<Edit> &edits) {
    RewriteCheck rewriteCheck(readerOf(before), off_t(before.size()), readerOf(after),
                              off_t(after.size()));
    for (const Edit &edit : edits)
        rewriteCheck.edit(edit);
    return rewriteCheck.finish();
}

unsigned long lineOf(const std::string &text, off_t at) {
    return config_reader::lineAt(readerOf(text), at);
}

const std::string kGamma = "\tGamma\t\t1.300 0.900 0.700\n";
const std::string kEndsInAZero =
    "Section \"Screen\"\n\tIdentifier \"s\"\nEndSection\n# end" + std::string(1, '\0');

std::string monitor(const std::string &body) {
    return "Section \"Monitor\"\n\tIdentifier \"m\"\n" + body +
           "EndSection\n"
           "Section \"Screen\"\n\tIdentifier \"s\"\n\tMonitor \"m\"\nEndSection\n";
}

// What the save itself writes, on shapes the server reads in its own ways, passes.
TEST(RewriteCheck, PassesTheSavesOwnRewrites) {
    const std::string longCrLines = [] {
        std::string text = "Section \"Monitor\"\r\tIdentifier \"m\"\r\tVertRefresh 60\r";
        text += "\tGamma 2.0\r";
        text += "EndSection\rSection \"Screen\"\r\tIdentifier \"s\"\r\tMonitor \"m\"\r";
        return text + "EndSection\r";
    }();
    for (const std::string &config :
         {monitor("\tVertRefresh 60\n\tGamma 2.0\n"),
          monitor("\tVertRefresh 60\r\n\t# Gamma was 2\r\n\tGamma 2.0 # old\r\n"),
          std::string("# a\0b\n\n", 7) + monitor("\tVertRefresh 60\n"),
          monitor("\tHorizSync 31.5,_Gamma 2.0\n\tVertRefresh 60\n"),
          monitor(std::string("\tVertRefresh 60 # x\0\n\tGamma 2.0\n\tHorizSync 30\n", 46)),
          monitor("\tIdentifier \"m\" EndSection\n"), longCrLines, kEndsInAZero}) {
        const TextRewrite rewrite = rewriteText(config, {1.3f, 0.9f, 0.7f}, 1 << 20, 4096,
                                                config.find("Monitor \"m\"") == std::string::npos
                                                    ? std::optional<std::string_view>("DUMMY1")
                                                    : std::nullopt);
        ASSERT_TRUE(rewrite.text) << config;
        const RewriteCheck::Verdict verdict = check(config, *rewrite.text, rewrite.edits);
        EXPECT_TRUE(verdict.same) << "at " << verdict.at << " of " << config;
        EXPECT_EQ(verdict.error, 0);
    }
}

// A wrong edit, and the line of the old file from which the new one reads otherwise.
struct WrongEdit {
    const char *name;
    std::string before;
    std::vector<Edit> edits;
    unsigned long line;
};

// A file whose lines end in a CR alone: the server cuts such a line where its read ends, 1022
// bytes on, and a line put in that ends in an LF starts its reads afresh after it, so its cuts
// move by as much: here from the blanks into "EndSection".
std::string crOnlyPastAReadEnd(off_t gammaPlace) {
    std::string text = "Section \"Monitor\"\r\tIdentifier \"m\"\r\tVertRefresh 60\r";
    const std::size_t endSection = std::size_t(gammaPlace) + 1022 - 4;
    while (text.size() + 2 < endSection)
        text += text.size() % 100 == 0 ? '\r' : ' ';
    text.resize(endSection - 1, ' ');
    text += "\rEndSection\rSection \"Screen\"\r\tIdentifier \"s\"\r\tMonitor \"m\"\rEndSection\r";
    return text;
}

std::vector<WrongEdit> wrongEdits() {
    const std::string plain = monitor("\tVertRefresh 60\n\tHorizSync 30\n");
    const off_t vertRefresh = off_t(plain.find("VertRefresh"));
    const off_t horizSync = off_t(plain.find("\tHorizSync"));
    const std::string joined = monitor(std::string("\tVertRefresh 60 # x\0\n\tHorizSync 30\n", 35));
    const off_t crPlace = off_t(std::string_view("Section \"Monitor\"\r\tIdentifier \"m\"\r"
                                                 "\tVertRefresh 60\r")
                                    .size());
    const std::string crOnly = crOnlyPastAReadEnd(crPlace);
    const unsigned long endSectionLine =
        1 + static_cast<unsigned long>(
                std::count(crOnly.begin(), crOnly.begin() + long(crOnly.find("EndSection")), '\r'));
    const std::string endsInZero = kEndsInAZero;
    const std::string added =
        "\nSection \"Monitor\"\n\tIdentifier\t\"DUMMY1\"\n" + kGamma + "EndSection\n";
    return {
        {"InsertedInsideAWord", plain, {{vertRefresh + 4, vertRefresh + 4, kGamma}}, 3},
        {"RemovalCutsAWord", plain, {{horizSync, horizSync + 6, ""}}, 4},
        {"InsertedIntoAString",
         plain,
         {{off_t(plain.find("\"m\"")) + 1, off_t(plain.find("\"m\"")) + 1, kGamma}},
         2},
        {"InsertedWhereAZeroByteJoinsItToAComment",
         joined,
         {{off_t(joined.find("\tHorizSync")), off_t(joined.find("\tHorizSync")), kGamma}},
         4},
        {"InsertedBeforeACutOfACrOnlyFile", crOnly, {{crPlace, crPlace, kGamma}}, endSectionLine},
        {"AddedAfterAZeroByteWithOneLineFeed",
         endsInZero,
         {{off_t(endsInZero.size()), off_t(endsInZero.size()), added}},
         4},
    };
}

TEST(RewriteCheck, FindsWhereAWrongEditMakesTheFileReadOtherwise) {
    for (const WrongEdit &wrong : wrongEdits()) {
        SCOPED_TRACE(wrong.name);
        const std::string after = config_reader::applyEdits(wrong.before, wrong.edits);
        const RewriteCheck::Verdict verdict = check(wrong.before, after, wrong.edits);
        EXPECT_FALSE(verdict.same);
        EXPECT_EQ(lineOf(wrong.before, verdict.at), wrong.line);
    }
}

// The new file must be the old one with the edits, to its last byte.
TEST(RewriteCheck, FindsANewFileLongerOrShorterThanTheEdits) {
    const std::string before = monitor("\tVertRefresh 60\n" + std::string(70000, '#') + "\n");
    const off_t at = off_t(before.find("\tVertRefresh"));
    const std::vector<Edit> edits = {{at, at, kGamma}};
    const std::string after = config_reader::applyEdits(before, edits);
    EXPECT_TRUE(check(before, after, edits).same);
    EXPECT_FALSE(check(before, after + "x", edits).same);
    EXPECT_FALSE(check(before, after.substr(0, after.size() - 1), edits).same);
    std::string changedFar = after;
    changedFar[changedFar.size() - 3] = 'X'; // "EndSection" far after: only the size is checked
    EXPECT_TRUE(check(before, changedFar, edits).same);
}

TEST(RewriteCheck, TellsAFailedRead) {
    const std::string before = monitor("\tVertRefresh 60\n");
    const off_t at = off_t(before.find("\tVertRefresh"));
    const std::vector<Edit> edits = {{at, at, kGamma}};
    RewriteCheck rewriteCheck(
        readerOf(before), off_t(before.size()),
        [](char *, std::size_t, off_t) -> ssize_t {
            errno = EIO;
            return -1;
        },
        off_t(before.size() + kGamma.size()));
    rewriteCheck.edit(edits[0]);
    const RewriteCheck::Verdict verdict = rewriteCheck.finish();
    EXPECT_EQ(verdict.error, EIO);
}

} // namespace
