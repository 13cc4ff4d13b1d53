// SPDX-License-Identifier: MIT
#include "config_save/ServerSave.h"
#include "save_client/SaveReport.h"
#include "support/Configurations.h"
#include "support/LogCapture.h"
#include "support/PrivateMount.h"
#include "support/SaveGamma.h"
#include "support/TempDir.h"
#include "support/TextRewrite.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <set>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using Kind = config_save::SaveOutcome::Kind;

namespace {

// The triple that save() uses by default. kGammaLine spells the same three numbers with three
// decimals, so 0.85f has to show up as 0.850; change the two together or the expected files no
// longer match.
const gamma_values::GammaTriple kTriple{1.2f, 1.0f, 0.85f};
// Compared byte for byte: one tab before the keyword, two after it, and an LF at the end. The LF
// stays even in files whose own lines end in CR LF or in a bare CR, as the rows
// CrLfLineEndsAreKept and CrOnlyLineEnds expect.
const std::string kGammaLine = "\tGamma\t\t1.200 1.000 0.850\n";
const std::string kProblem = "There was some problem with ";

// Tells a file that was renamed into place from one that was rewritten or copied, which equal
// contents cannot show. stat follows symbolic links, and a path that cannot be examined gives 0,
// so two missing files would compare as equal.
ino_t inodeOf(const std::string &path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

class Save : public ::testing::Test {
protected:
    // Declared before paths because members are initialised in the order of their declaration, and
    // the initialiser of paths already calls dir.file().
    TempDir dir;
    config_save::ConfigPaths paths = config_save::pathsFor(dir.file("XF86Config-4"));
    // Holds the result of the latest save(). reason() and expectRefused() read it, so a test that
    // saves twice has to check the first outcome before it starts the second save.
    config_save::SaveOutcome outcome;

    // Runs a save and returns what it printed on standard output.
    // Runs a save and tells its outcome as the window does; returns what it printed on
    // standard output.
    std::string save(gamma_values::GammaTriple triple = kTriple,
                     const config_save::FileOps &ops = config_save::posixFileOps(),
                     std::chrono::milliseconds patience = config_save::kSaveLockPatience) {
        ::testing::internal::CaptureStdout();
        // The capture is already running here, so the returned text holds what saveGamma itself
        // prints as well as the line from reportSave. An empty string therefore means that neither
        // of them wrote to standard output.
        outcome = saveGamma(paths, triple, ops, patience);
        save_client::reportSave(outcome, paths.config);
        return ::testing::internal::GetCapturedStdout();
    }

    std::string reason() const { return config_save::describe(outcome); }

    // Takes the printed text as an argument so that callers can write expectRefused(save(), ...):
    // the save runs while the arguments are evaluated, and the body then sees the outcome it left.
    // The kind defaults to Failed, the one for a step that went wrong; refusals for the file's own
    // sake name theirs.
    void expectRefused(const std::string &printed, Kind kind = Kind::Failed) {
        EXPECT_EQ(printed, kProblem + paths.config + "\n");
        EXPECT_EQ(outcome.kind, kind);
        EXPECT_FALSE(reason().empty());
    }
};

TEST_F(Save, WorkedExampleThenASecondSave) {
    const std::string original =
        monitorUsed("\tGamma 0.9\n\tHorizSync 31.5 - 64.3\n\tVertRefresh 50 - 90\n");
    const std::string first =
        monitorUsed("\tHorizSync 31.5 - 64.3\n\tVertRefresh 50 - 90\n" + kGammaLine);
    writeFile(paths.config, original);

    // The old Gamma entry stood above HorizSync and VertRefresh. It disappears from there, and the
    // new line goes below VertRefresh, so the entry moves as well as changing its value.
    EXPECT_EQ(save(), "");
    EXPECT_TRUE(outcome.finished());
    EXPECT_EQ(outcome.section, "mon");
    EXPECT_EQ(readFile(paths.config), first);
    EXPECT_EQ(readFile(paths.backup), original);
    EXPECT_FALSE(fs::exists(paths.newFile));

    // The second save finds the line the first one wrote and replaces it, so the section still has
    // a single Gamma line. The backup moves on by one save: it now holds the result of the first,
    // and the original text is gone.
    EXPECT_EQ(save({1.0f, 1.0f, 1.0f}), "");
    EXPECT_EQ(readFile(paths.config), monitorUsed("\tHorizSync 31.5 - 64.3\n\tVertRefresh 50 - 90\n"
                                                  "\tGamma\t\t1.000 1.000 1.000\n"));
    EXPECT_EQ(readFile(paths.backup), first);
}

// A file so large that its save copies it while reading it: saves that lengthen the Gamma line,
// keep its length and shorten it each leave exactly the edited file, at the start of the file
// and at its end.
TEST_F(Save, LargeConfigurationSavedAgainAndAgain) {
    // The shift binds tighter than the comparison, so the loop runs until the padding has at least
    // 9 * 1048576 = 9437184 bytes. The padding is comment lines that do not name Gamma, which a
    // save has to copy unchanged.
    std::string padding;
    while (padding.size() < 9u << 20)
        padding += "# a comment line of ordinary length, as hand-written configurations have\n";
    const auto gammaLine = [](const char *values) {
        return std::string("\tGamma\t\t") + values + "\n";
    };
    // The order sets the change in length. The first save replaces the 11 bytes of "\tGamma 0.9\n"
    // with a line of 26 bytes, the second keeps 26, the third needs 27 for 10.000, and the fourth
    // goes back to 26.
    const struct {
        gamma_values::GammaTriple triple;
        const char *line;
    } saves[] = {{{1.2f, 1.0f, 0.85f}, "1.200 1.000 0.850"},
                 {{1.3f, 1.0f, 0.85f}, "1.300 1.000 0.850"},
                 {{10.0f, 1.0f, 1.0f}, "10.000 1.000 1.000"},
                 {{1.0f, 1.0f, 1.0f}, "1.000 1.000 1.000"}};
    for (const bool sectionFirst : {true, false}) {
        const auto file = [&](const std::string &entries) {
            return sectionFirst ? monitorUsed(entries) + padding : padding + monitorUsed(entries);
        };
        // Carries the file from one save to the next: the backup is compared with it, and then it
        // takes the text just read. A save that damaged a byte far from the section would show up
        // here as well as in the comparison with the edited file.
        std::string previous = file("\tGamma 0.9\n\tVertRefresh 50 - 90\n");
        writeFile(paths.config, previous);
        for (const auto &one : saves) {
            SCOPED_TRACE(std::string(one.line) +
                         (sectionFirst ? ", section first" : ", section last"));
            EXPECT_EQ(save(one.triple), "");
            const std::string now = readFile(paths.config);
            // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on a mismatch,
            // more than 9 MiB apiece. The message gives the size instead.
            EXPECT_TRUE(now == file("\tVertRefresh 50 - 90\n" + gammaLine(one.line)))
                << "the saved file differs from the edited one; " << now.size() << " bytes";
            EXPECT_TRUE(readFile(paths.backup) == previous);
            EXPECT_FALSE(fs::exists(paths.newFile));
            previous = now;
        }
    }
}

struct RewriteCase {
    const char *name;
    std::string before;
    std::string after;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure would show the raw contents of the struct instead of the short case name.
void PrintTo(const RewriteCase &c, std::ostream *os) {
    *os << c.name;
}

// Save supplies the folder, the paths and save(); WithParamInterface adds GetParam(). The base
// Save is already a testing::Test, which is why the interface is used and not TestWithParam, which
// would bring in a second Test base.
class Rewrite : public Save, public ::testing::WithParamInterface<RewriteCase> {};

TEST_P(Rewrite, PlacesOneGammaLineAndCopiesTheRest) {
    writeFile(paths.config, GetParam().before);
    EXPECT_EQ(save(), "");
    EXPECT_EQ(readFile(paths.config), GetParam().after);
    EXPECT_EQ(readFile(paths.backup), GetParam().before);
}

// The same through blocks so small that tokens and lines straddle them, and with the section's
// changes found again by reading it once more.
TEST_P(Rewrite, GivesTheSameThroughAnyBlockSize) {
    // Five block sizes with two limits make ten runs for a row. rewriteText gets the text itself,
    // so no file, lock or backup is involved and a difference here points at the rewriting alone.
    // With a block of 1 byte, even the keyword Gamma arrives in five pieces.
    for (std::size_t blockSize : {1, 4, 7, 16, 64})
        for (std::size_t maxChanges : {0, 4096}) {
            const TextRewrite rewrite =
                rewriteText(GetParam().before, kTriple, blockSize, maxChanges);
            EXPECT_EQ(rewrite.text, GetParam().after)
                << "block size " << blockSize << ", changes kept " << maxChanges;
        }
}

// Far longer than the largest block size tried above, 64 bytes. A comment built as "# " + kLong +
// " Gamma " + kLong has 2009 characters, so the word Gamma turns up long after the start of its
// line has gone by.
const std::string kLong(1000, 'x');
// Objects at namespace scope in one source file are initialised from top to bottom. kGammaLine has
// to stay above this line, and this line above kRewrites, or the table would be built from empty
// strings.
const std::string kG = kGammaLine;

// The entries are pasted in as they are and must bring their own line ends; without a final one,
// EndSection would share the line of the last entry. That is a case of its own, which the row
// VertRefreshOnTheLineOfEndSection writes out in full.
std::string monitor(const std::string &identifier, const std::string &entries) {
    return "Section \"Monitor\"\n\tIdentifier \"" + identifier + "\"\n" + entries + "EndSection\n";
}

// The second argument is what ties a screen to a monitor: it becomes the Monitor entry, and the
// save looks for a Monitor section with that identifier. The spelling may differ, as with "MON 2"
// for the section mon_2.
std::string screen(const std::string &identifier, const std::string &monitorName) {
    return "Section \"Screen\"\n\tIdentifier \"" + identifier + "\"\n\tMonitor \"" + monitorName +
           "\"\nEndSection\n";
}

// A row is a test name, the file before and the file after. The target is found through the first
// Screen entry of the layout, or the first Screen section if the layout names none, and then
// through that screen's last Monitor entry. There the new line goes below the line where
// VertRefresh ends, or below the Identifier if there is no VertRefresh. Gamma entries in the
// target go, as do comment lines naming Gamma above the new line or directly below it; later
// comments stay. Entries are found by token, so one may span lines or share one.
const RewriteCase kRewrites[] = {
    {"GammaEntryBeforeVertRefreshGoes", monitorUsed(" Gamma 2.0\n VertRefresh 60\n"),
     monitorUsed(" VertRefresh 60\n" + kG)},
    // The server takes the later of two Gamma entries, so none may stay in the section.
    {"GammaEntryFurtherDownTheSectionGoes",
     monitorUsed("\tVertRefresh 50 - 90\n\tOption \"DPMS\"\n\tGamma 1.2 1.2 1.2\n"),
     monitorUsed("\tVertRefresh 50 - 90\n" + kG + "\tOption \"DPMS\"\n")},
    {"FollowerGammaEntryIsReplaced", monitorUsed(" VertRefresh 60\n Gamma 0.5\n HorizSync 30\n"),
     monitorUsed(" VertRefresh 60\n" + kG + " HorizSync 30\n")},
    {"CommentNamingGammaBeforeTheLineGoes", monitorUsed("# set the Gamma here\n VertRefresh 60\n"),
     monitorUsed(" VertRefresh 60\n" + kG)},
    {"FollowerCommentNamingGammaGoes", monitorUsed(" VertRefresh 60\n  # old Gamma 1.1\n"),
     monitorUsed(" VertRefresh 60\n" + kG)},
    {"LaterCommentNamingGammaStays", monitorUsed(" VertRefresh 60\n HorizSync 30\n # Gamma\n"),
     monitorUsed(" VertRefresh 60\n" + kG + " HorizSync 30\n # Gamma\n")},
    {"FollowerEndSectionNamingGammaStays",
     "Section \"Monitor\"\n Identifier \"mon\"\n VertRefresh 60\nEndSection # Gamma above\n" +
         kScreen,
     "Section \"Monitor\"\n Identifier \"mon\"\n VertRefresh 60\n" + kG +
         "EndSection # Gamma above\n" + kScreen},
    {"BlankFollowerIsKept", monitorUsed(" VertRefresh 60\n\n"),
     monitorUsed(" VertRefresh 60\n" + kG + "\n")},
    {"OtherWordsWithGammaStay",
     monitor("GammaMonitor", "\tGammaX 2\n\tOption \"Gamma\" \"on\"\n\tVertRefresh 60\n") +
         screen("scr", "GammaMonitor"),
     monitor("GammaMonitor", "\tGammaX 2\n\tOption \"Gamma\" \"on\"\n\tVertRefresh 60\n" + kG) +
         screen("scr", "GammaMonitor")},
    {"GammaFirstWordEndsAtBlankCommentOrLineEnd",
     monitorUsed("\tGamma\t1\n  Gamma#old\nGamma\n\tGamma\r\n VertRefresh 60\n"),
     monitorUsed(" VertRefresh 60\n" + kG)},
    {"KeywordsInAnyCaseAndWithUnderscores",
     "section \"monitor\"\n\tidentifier \"mon\"\n\tvert_refresh 50 - 90\n\tGAMMA 1.7 1.7 1.7\n"
     "end_section\n" +
         kScreen,
     "section \"monitor\"\n\tidentifier \"mon\"\n\tvert_refresh 50 - 90\n" + kG + "end_section\n" +
         kScreen},
    {"CommentNamingVertRefreshIsNoEntry", monitorUsed("# VertRefresh is in Hz\n VertRefresh 60\n"),
     monitorUsed("# VertRefresh is in Hz\n VertRefresh 60\n" + kG)},
    {"WithoutVertRefreshTheLineFollowsTheIdentifier",
     "Section \"Monitor\"\n\tIdentifier \"mon\"\n\tOption \"DPMS\"\n\tGamma 1.1\nEndSection\n" +
         kScreen,
     "Section \"Monitor\"\n\tIdentifier \"mon\"\n" + kG + "\tOption \"DPMS\"\nEndSection\n" +
         kScreen},
    {"TheScreenNamesTheSecondMonitorInAnotherCase",
     monitor("old", "\tVertRefresh 60\n\tGamma 0.8\n") +
         monitor("mon_2", "\tVertRefresh 70\n\tGamma 1.5\n") + screen("scr", "MON 2"),
     monitor("old", "\tVertRefresh 60\n\tGamma 0.8\n") +
         monitor("mon_2", "\tVertRefresh 70\n" + kG) + screen("scr", "MON 2")},
    {"TheLayoutsFirstScreenIsTheSecondScreenSection",
     monitor("a", "\tVertRefresh 60\n") + monitor("b", "\tVertRefresh 70\n") + screen("s1", "a") +
         screen("s2", "b") +
         "Section \"ServerLayout\"\n\tIdentifier \"L\"\n\tScreen 0 \"s2\" 0 0\n"
         "\tScreen 1 \"s1\" RightOf \"s2\"\nEndSection\n",
     monitor("a", "\tVertRefresh 60\n") + monitor("b", "\tVertRefresh 70\n" + kG) +
         screen("s1", "a") + screen("s2", "b") +
         "Section \"ServerLayout\"\n\tIdentifier \"L\"\n\tScreen 0 \"s2\" 0 0\n"
         "\tScreen 1 \"s1\" RightOf \"s2\"\nEndSection\n"},
    {"ALayoutWithoutScreenEntryTakesTheFirstScreen",
     monitor("a", "\tVertRefresh 60\n") + screen("s1", "a") +
         "Section \"ServerLayout\"\n\tIdentifier \"L\"\nEndSection\n",
     monitor("a", "\tVertRefresh 60\n" + kG) + screen("s1", "a") +
         "Section \"ServerLayout\"\n\tIdentifier \"L\"\nEndSection\n"},
    {"AnotherMonitorKeepsItsGamma",
     monitor("tv", "\tGamma 0.8 0.8 0.8\n") + monitor("mon", "\tVertRefresh 60\n\tGamma 1.2\n") +
         kScreen,
     monitor("tv", "\tGamma 0.8 0.8 0.8\n") + monitor("mon", "\tVertRefresh 60\n" + kG) + kScreen},
    {"HashInsideAQuotedIdentifier",
     monitor("mon#1", "\tVertRefresh 60 # Hz\n") +
         "Section \"Screen\"\n\tIdentifier \"scr\"\n\tMonitor \"mon#1\" # the only one\n"
         "EndSection\n",
     monitor("mon#1", "\tVertRefresh 60 # Hz\n" + kG) +
         "Section \"Screen\"\n\tIdentifier \"scr\"\n\tMonitor \"mon#1\" # the only one\n"
         "EndSection\n"},
    {"TheScreensLastMonitorEntryWins",
     monitor("a", "\tVertRefresh 60\n") + monitor("b", "\tVertRefresh 70\n") +
         "Section \"Screen\"\n\tIdentifier \"s\"\n\tMonitor \"a\"\n\tMonitor \"b\"\nEndSection\n",
     monitor("a", "\tVertRefresh 60\n") + monitor("b", "\tVertRefresh 70\n" + kG) +
         "Section \"Screen\"\n\tIdentifier \"s\"\n\tMonitor \"a\"\n\tMonitor \"b\"\nEndSection\n"},
    {"TheFirstOfTwoSectionsWithOneIdentifierCounts",
     monitor("mon", "\tVertRefresh 60\n") + monitor("MON", "\tVertRefresh 70\n") + kScreen,
     monitor("mon", "\tVertRefresh 60\n" + kG) + monitor("MON", "\tVertRefresh 70\n") + kScreen},
    {"TheScreenMayComeFirst", kScreen + monitor("mon", "\tVertRefresh 60\n"),
     kScreen + monitor("mon", "\tVertRefresh 60\n" + kG)},
    {"GammaOutsideTheTargetStays",
     "Section \"Device\"\n\tGamma 2\nEndSection\n" + monitorUsed("\tVertRefresh 60\n") +
         "Gamma 3\n",
     "Section \"Device\"\n\tGamma 2\nEndSection\n" + monitorUsed("\tVertRefresh 60\n" + kG) +
         "Gamma 3\n"},
    {"CrLfLineEndsAreKept",
     "Section \"Monitor\"\r\n Identifier \"mon\"\r\n Gamma 1\r\n VertRefresh 60\r\n Gamma 1\r\n"
     "EndSection\r\nSection \"Screen\"\r\n Identifier \"s\"\r\n Monitor \"mon\"\r\nEndSection\r\n",
     "Section \"Monitor\"\r\n Identifier \"mon\"\r\n VertRefresh 60\r\n" + kG +
         "EndSection\r\nSection \"Screen\"\r\n Identifier \"s\"\r\n Monitor \"mon\"\r\n"
         "EndSection\r\n"},
    {"AnUnclosedSectionEndsWithTheFile",
     kScreen + "Section \"Monitor\"\n Identifier \"mon\"\n VertRefresh 60",
     kScreen + "Section \"Monitor\"\n Identifier \"mon\"\n VertRefresh 60\n" + kG},
    {"LongLinesOutsideTheTargetStay",
     "# " + kLong + " Gamma " + kLong + "\n" + monitorUsed(" VertRefresh 60\n"),
     "# " + kLong + " Gamma " + kLong + "\n" + monitorUsed(" VertRefresh 60\n" + kG)},
    {"LongCommentWithGammaInTheTargetIsDroppedWhole",
     monitorUsed("# " + kLong + " Gamma " + kLong + "\n VertRefresh 60\n"),
     monitorUsed(" VertRefresh 60\n" + kG)},
    {"LongEntryNamingGammaStaysWhole",
     monitorUsed(" Option \"" + kLong + "Gamma" + kLong + "\"\n VertRefresh 60\n"),
     monitorUsed(" Option \"" + kLong + "Gamma" + kLong + "\"\n VertRefresh 60\n" + kG)},
    {"LongVertRefreshLineStaysWhole", monitorUsed(" VertRefresh 60 # " + kLong + "\n"),
     monitorUsed(" VertRefresh 60 # " + kLong + "\n" + kG)},
    {"LongBlanksBeforeAGammaEntry",
     monitorUsed(std::string(1000, ' ') + "Gamma 2\n VertRefresh 60\n"),
     monitorUsed(" VertRefresh 60\n" + kG)},
    // The server drops what follows a zero byte in its read, the LF too, and joins the next
    // line on: a blank line here, the rest of a word there.
    {"ZeroBytesAreCopied", std::string("# a\0b\n\n", 7) + monitorUsed(" VertRefresh 60\n"),
     std::string("# a\0b\n\n", 7) + monitorUsed(" VertRefresh 60\n" + kG)},
    {"ZeroByteJoinsAGammaOverTwoLines",
     monitorUsed(std::string("\tGam\0x\nma 2.0\n", 14) + "\tVertRefresh 60\n"),
     monitorUsed("\tVertRefresh 60\n" + kG)},
    {"ZeroByteInACommentTakesTheNextLineIn",
     monitorUsed(std::string("\tVertRefresh 60 # x\0\n\tGamma 2.0\n\tHorizSync 30\n", 46)),
     monitorUsed(std::string("\tVertRefresh 60 # x\0\n\tGamma 2.0\n", 32) + kG +
                 "\tHorizSync 30\n")},
    // A comma before "_" stands alone, and "_Gamma" is Gamma.
    {"CommaThenUnderscoreGammaIsAnEntry",
     monitorUsed("\tHorizSync 31.5,_Gamma 2.0\n\tVertRefresh 60\n"),
     monitorUsed("\tHorizSync 31.5,\n\tVertRefresh 60\n" + kG)},
    // The server reads tokens: an entry may go on over lines, and share a line with others.
    {"VertRefreshContinuedOnTheNextLine", monitorUsed("\tVertRefresh 50 - 60,\n\t\t61 - 90\n"),
     monitorUsed("\tVertRefresh 50 - 60,\n\t\t61 - 90\n" + kG)},
    {"GammaValuesOnTwoLinesGoWhole", monitorUsed("\tGamma 1.1\n\t\t1.2 1.3\n\tVertRefresh 60\n"),
     monitorUsed("\tVertRefresh 60\n" + kG)},
    {"TheLineAfterVertRefreshIsOneNoEntryGoesOnPast",
     monitorUsed("\tVertRefresh 60  HorizSync 30 -\n\t\t64\n\tOption \"DPMS\"\n"),
     monitorUsed("\tVertRefresh 60  HorizSync 30 -\n\t\t64\n" + kG + "\tOption \"DPMS\"\n")},
    {"GammaBesideAnotherEntryGoesAlone", monitorUsed("\tHorizSync 30 Gamma 1.7 VertRefresh 60\n"),
     monitorUsed("\tHorizSync 30  VertRefresh 60\n" + kG)},
    {"TokensAroundARemovedGammaStayApart",
     monitorUsed("\tDisplaySize 300 0xc8Gamma 2DisplaySize 400 300\n\tVertRefresh 60\n"),
     monitorUsed("\tDisplaySize 300 0xc8 DisplaySize 400 300\n\tVertRefresh 60\n" + kG)},
    {"TheMonitorNameOnTheNextLineIsTheLastEntry",
     monitor("a", "\tVertRefresh 60\n") + monitor("b", "\tVertRefresh 70\n") +
         "Section \"Screen\"\n\tIdentifier \"s\"\n\tMonitor "
         "\"b\"\n\tMonitor\n\t\t\"a\"\nEndSection\n",
     monitor("a", "\tVertRefresh 60\n" + kG) + monitor("b", "\tVertRefresh 70\n") +
         "Section \"Screen\"\n\tIdentifier \"s\"\n\tMonitor "
         "\"b\"\n\tMonitor\n\t\t\"a\"\nEndSection\n"},
    {"SectionNameOnTheNextLine",
     "Section\n\t\"Monitor\"\n\tIdentifier \"mon\"\n\tVertRefresh 60\nEndSection\n" + kScreen,
     "Section\n\t\"Monitor\"\n\tIdentifier \"mon\"\n\tVertRefresh 60\n" + kG + "EndSection\n" +
         kScreen},
    {"CrOnlyLineEnds",
     "Section \"Monitor\"\r Identifier \"mon\"\r VertRefresh 60\r Gamma 1\rEndSection\r"
     "Section \"Screen\"\r Identifier \"s\"\r Monitor \"mon\"\rEndSection\r",
     "Section \"Monitor\"\r Identifier \"mon\"\r VertRefresh 60\r" + kG +
         "EndSection\rSection \"Screen\"\r Identifier \"s\"\r Monitor \"mon\"\rEndSection\r"},
    {"ACrEndsAComment", monitorUsed("\tVertRefresh 60\n\t# old\r\tGamma 2.5\n"),
     monitorUsed("\tVertRefresh 60\n" + kG + "\t# old\r")},
    {"VertRefreshOnTheLineOfEndSection",
     "Section \"Monitor\"\n\tIdentifier \"mon\"\n\tVertRefresh 60 EndSection\n" + kScreen,
     "Section \"Monitor\"\n\tIdentifier \"mon\"\n\tVertRefresh 60 \n" + kG + "EndSection\n" +
         kScreen},
    {"AModeBlockAfterVertRefreshKeepsTheLineOut",
     monitorUsed("\tVertRefresh 60 Mode \"m\"\n\t\tDotClock 25\n\tEndMode\n"),
     monitorUsed("\tVertRefresh 60 Mode \"m\"\n\t\tDotClock 25\n\tEndMode\n" + kG)},
};

// The row's name becomes the last part of the test name, as in
// Cases/Rewrite.PlacesOneGammaLineAndCopiesTheRest/BlankFollowerIsKept. GoogleTest accepts
// letters, digits and underscores there and wants the names in a table to differ.
INSTANTIATE_TEST_SUITE_P(Cases, Rewrite, ::testing::ValuesIn(kRewrites),
                         [](const auto &info) { return std::string(info.param.name); });

// After a refused save the configuration and the backup hold what they held before.
class RefusedSave : public Save {
protected:
    // kConfig and kBackup are declared further down but are ready here, since members are
    // initialised before the constructor's body runs. The backup text is unlike a configuration,
    // so a test can tell at once whether the earlier backup is still there or the previous
    // configuration has taken its place.
    RefusedSave() {
        writeFile(paths.config, kConfig);
        writeFile(paths.backup, kBackup);
    }
    // Compares contents alone. Tests that must also know that the file is the same one, and not an
    // equal copy, compare inodes besides. It reads through paths, so it does not fit a test that
    // has pointed paths.config elsewhere.
    void expectUntouched() {
        EXPECT_EQ(readFile(paths.config), kConfig);
        EXPECT_EQ(readFile(paths.backup), kBackup);
    }
    // Has a Gamma entry of its own with other values, so a save that went through by mistake would
    // visibly change the file. kSaved below is that changed file, for the tests of this fixture in
    // which the save does succeed.
    const std::string kConfig = monitorUsed(" VertRefresh 60\n Gamma 1.1 1.1 1.1\n");
    const std::string kBackup = "the save before\n";
    const std::string kSaved = monitorUsed(" VertRefresh 60\n" + kGammaLine);
};

// The reason is searched for anywhere in the message, so a row may give just the part that sets it
// apart. The kind is NoTarget for the whole table; why tells at which link of the chain from
// layout to screen to monitor the search broke off.
struct NoTargetCase {
    const char *name;
    std::string config;
    config_save::SaveOutcome::Why why;
    std::string reason; // after the configuration's path
};

void PrintTo(const NoTargetCase &c, std::ostream *os) {
    *os << c.name;
}

class NoTarget : public RefusedSave, public ::testing::WithParamInterface<NoTargetCase> {};

// Where the X server would use its default monitor, a Gamma line would be ignored, so nothing
// changes and the reason is told.
TEST_P(NoTarget, NothingChangesAndTheReasonIsTold) {
    const NoTargetCase &c = GetParam();
    // Replaces the configuration that the fixture's constructor wrote; the backup from there stays
    // and is checked below.
    writeFile(paths.config, c.config);
    // Has to exist before the save, because the warning is logged while save() runs.
    LogCapture log;
    expectRefused(save(), Kind::NoTarget);
    EXPECT_EQ(outcome.why, c.why);
    EXPECT_EQ(readFile(paths.config), c.config);
    EXPECT_EQ(readFile(paths.backup), kBackup);
    EXPECT_FALSE(fs::exists(paths.newFile));
    const std::string told = reason();
    EXPECT_NE(told.find(c.reason), std::string::npos) << told;
    // An ASSERT, since the next line takes element 0 and would read past the end of an empty list.
    // Exactly one warning is expected, with the same words as describe() gives.
    ASSERT_EQ(log.texts(QtWarningMsg).size(), 1u);
    EXPECT_EQ(log.texts(QtWarningMsg)[0], told);
}

using Why = config_save::SaveOutcome::Why;
// The shared end of the message for a file without a Screen section, used by the first two rows
// below. It has to be defined above the table, which copies it during initialisation.
const std::string kIgnored = ", so the X server uses its default monitor and would ignore a "
                             "Gamma line";

// A layout that names a missing screen is refused, though the file has another Screen section: the
// entry "nope" does not fall back to it. A layout with no Screen entry at all does fall back, as a
// row of kRewrites shows. A Monitor entry counts in the Screen section itself and not in a
// SubSection, so the last row ends as a screen without a monitor.
const NoTargetCase kNoTargets[] = {
    {"EmptyFile", "", Why::NoScreen, "has no Screen section" + kIgnored},
    {"NoScreenSection", monitor("mon", " VertRefresh 60\n Gamma 1.3\n"), Why::NoScreen,
     "has no Screen section" + kIgnored},
    {"ScreenWithoutMonitorEntry",
     monitor("mon", " VertRefresh 60\n") +
         "Section \"Screen\"\n Identifier \"scr\"\n Device \"d\"\nEndSection\n",
     Why::ScreenWithoutMonitor, "the Screen section \"scr\" of"},
    {"MonitorEntryNamesNoSection", monitor("mon", " VertRefresh 60\n") + screen("scr", "other"),
     Why::MonitorNotFound, "names the monitor \"other\", which no Monitor section has"},
    {"LayoutNamesNoScreen",
     monitor("mon", " VertRefresh 60\n") + kScreen +
         "Section \"ServerLayout\"\n Identifier \"L\"\n Screen \"nope\"\nEndSection\n",
     Why::ScreenNotFound, "names the screen \"nope\", which no Screen section has"},
    {"MonitorInsideAScreenSubSectionDoesNotCount",
     monitor("mon", " VertRefresh 60\n") +
         "Section \"Screen\"\n Identifier \"s\"\n SubSection \"Display\"\n  Monitor \"mon\"\n"
         " EndSubSection\nEndSection\n",
     Why::ScreenWithoutMonitor, "has no Monitor entry"},
};

INSTANTIATE_TEST_SUITE_P(Cases, NoTarget, ::testing::ValuesIn(kNoTargets),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RefusedSave, ConfigurationThatIsALinkIsLeftAlone) {
    const std::string target = dir.file("xorg.conf");
    fs::rename(paths.config, target);
    // A relative target is resolved from the folder of the link, so this leads to the file just
    // renamed, not to one in the working directory.
    fs::create_symlink("xorg.conf", paths.config);
    expectRefused(save(), Kind::ConfigIsLink);
    EXPECT_TRUE(fs::is_symlink(paths.config));
    EXPECT_EQ(readFile(target), kConfig);
    EXPECT_EQ(readFile(paths.backup), kBackup);
    EXPECT_FALSE(fs::exists(paths.newFile));
    EXPECT_NE(reason().find("symbolic link"), std::string::npos);
}

// A FIFO or a folder where the configuration should be is refused at once, never waited on.
TEST_F(RefusedSave, ConfigurationThatIsNoRegularFileIsLeftAlone) {
    for (const bool fifo : {true, false}) {
        // Clears the regular file from the constructor in the first round and the FIFO in the
        // second; mkfifo and create_directory need the name to be free.
        fs::remove_all(paths.config);
        if (fifo)
            ASSERT_EQ(mkfifo(paths.config.c_str(), 0644), 0);
        else
            fs::create_directory(paths.config);
        // Opening a FIFO for reading normally blocks until somebody opens it for writing, and
        // nobody does here. The time limit of two seconds catches a save that waits for a while
        // before it refuses.
        const auto start = std::chrono::steady_clock::now();
        expectRefused(save(), Kind::NotRegularFile);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_EQ(reason(), paths.config + " is not a regular file");
        EXPECT_EQ(readFile(paths.backup), kBackup);
        EXPECT_FALSE(fs::exists(paths.newFile));
    }
}

TEST_F(Save, LinkToTheConfigurationKeepsWorking) {
    writeFile(paths.config, monitorUsed(" VertRefresh 60\n"));
    fs::create_symlink("XF86Config-4", paths.serverReads);
    // The link alone does not decide the answer, the configuration asked about does: the same
    // folder gives false for a file the link does not lead to and true for the one it does.
    EXPECT_FALSE(config_save::serverReadsConfig(config_save::pathsFor(dir.file("elsewhere"))));
    EXPECT_TRUE(config_save::serverReadsConfig(paths));
    save();
    EXPECT_TRUE(outcome.saved());
    EXPECT_TRUE(fs::is_symlink(paths.serverReads));
    // Read through the link on purpose. The link stores a name and not an inode, so it leads to
    // the new file once that has taken the name of the old one.
    EXPECT_EQ(readFile(paths.serverReads), monitorUsed(" VertRefresh 60\n" + kGammaLine));
    EXPECT_TRUE(config_save::serverReadsConfig(paths));
}

// Lines that end in a CR alone, the server cuts where its read ends, 1022 bytes on; the Gamma
// line, ending in an LF, would move that cut into "EndSection". An LF where the cut was keeps
// it there, and the server reads the rest as before.
TEST_F(Save, KeepsWhereTheServerCutsALineOfCrEndedLines) {
    // The three lines take 18, 16 and 16 bytes, so place is 50, right after VertRefresh. As there
    // is no LF, the server's first read covers the bytes 0 to 1021 and the second starts at 1022.
    std::string config = "Section \"Monitor\"\r\tIdentifier \"m\"\r\tVertRefresh 60\r";
    const std::size_t place = config.size(), cut = 1022;
    // Puts EndSection at 50 + 1022 - 4 = 1068. An LF at offset 50 alone would make a read start
    // there and end at 1072, after the letters "EndS". With a further LF at the old cut, 1022, the
    // reads from there on start where they did before.
    const std::size_t endSection = config.size() + 1022 - 4;
    // Fills with 1017 blanks and a CR, which brings the size to exactly 1068. The old cut at 1022
    // falls among the blanks, where it splits no word.
    config += std::string(endSection - config.size() - 1, ' ') + "\r";
    config += "EndSection\rSection \"Screen\"\r\tIdentifier \"s\"\r\tMonitor \"m\"\rEndSection\r";
    writeFile(paths.config, config);
    save();
    ASSERT_TRUE(outcome.finished()) << config_save::describe(outcome);
    // The Gamma line, in the cut buffer, starts after an LF of its own.
    EXPECT_EQ(readFile(paths.config), config.substr(0, place) + "\n" + kGammaLine +
                                          config.substr(place, cut - place) + "\n" +
                                          config.substr(cut));
    EXPECT_EQ(readFile(paths.backup), config);
}

// After a CR, a zero byte hides the rest of the server's read; the Gamma line would make the
// read that hides the bytes end elsewhere, and "EndSection", right where it ended, would be
// hidden. The new file is read back before it takes the name: nothing changes, and the line is
// told.
TEST_F(RefusedSave, ShapeTheNewFileWouldReadOtherwiseIsRefusedUntouched) {
    // The same 50 bytes as in the test above, followed here by a CR, a zero byte and 970 letters,
    // 1022 bytes in all. EndSection thus starts a fresh read of the server. A read that started at
    // offset 50 instead would run to 1072, and the zero byte at 51 would hide EndSection with the
    // rest.
    std::string config = "Section \"Monitor\"\r\tIdentifier \"m\"\r\tVertRefresh 60\r";
    // The zero byte is built with a count because a string made from the literal "\0" would end
    // before it. config.size() is still 50 here: the right side is worked out before anything is
    // appended.
    config += "\r" + std::string(1, '\0') + std::string(1022 - config.size() - 2, 'x');
    config += "EndSection\rSection \"Screen\"\r\tIdentifier \"s\"\r\tMonitor \"m\"\rEndSection\r";
    writeFile(paths.config, config);
    expectRefused(save(), Kind::UnsafeShape);
    EXPECT_EQ(outcome.line, 5u);
    EXPECT_EQ(reason(), paths.config +
                            " has a shape the save cannot write safely, at line 5: the new file "
                            "would not read as the old one with the new gamma");
    EXPECT_EQ(readFile(paths.config), config);
    EXPECT_EQ(readFile(paths.backup), kBackup);
    EXPECT_FALSE(fs::exists(paths.newFile));
}

// The new file is created before the configuration is read, so it exists by the time the missing
// configuration is noticed. For this one error it is left behind, empty; a read error, as in
// ReadErrorRemovesTheNewFile, takes it away again. The old backup is kept although there is
// nothing to save.
TEST_F(RefusedSave, MissingConfigurationLeavesAnEmptyNewFile) {
    fs::remove(paths.config);
    expectRefused(save());
    EXPECT_EQ(reason(), "cannot read " + paths.config + ": No such file or directory");
    EXPECT_EQ(outcome.error, ENOENT);
    EXPECT_FALSE(fs::exists(paths.config));
    EXPECT_EQ(readFile(paths.backup), kBackup);
    EXPECT_TRUE(fs::exists(paths.newFile));
    EXPECT_EQ(fs::file_size(paths.newFile), 0u);
}

TEST_F(RefusedSave, NewFileCannotBeCreated) {
    // The save works with the paths it is given, so changing this one field is enough to make the
    // creation fail: the folder "missing" does not exist. The lock and the configuration are still
    // where they were.
    paths.newFile = dir.file("missing/XF86Config-4.new");
    expectRefused(save());
    EXPECT_EQ(reason(), "cannot create " + paths.newFile + ": No such file or directory");
    expectUntouched();
}

// A leftover under the new file's name must neither stop the save nor leave any of its bytes in
// the result. The final comparison with kSaved would show a longer old text sticking out at the
// end.
TEST_F(RefusedSave, StaleNewFileOfAKilledSaveIsReplaced) {
    writeFile(paths.newFile, "half a file from a save that was killed");
    EXPECT_EQ(save(), "");
    EXPECT_EQ(readFile(paths.config), kSaved);
    EXPECT_FALSE(fs::exists(paths.newFile));
}

// A read that fails half way: /proc/self/mem opens as a regular file, and reading it from its
// start fails, as a disk that goes bad does.
TEST_F(RefusedSave, ReadErrorRemovesTheNewFile) {
    // Only this field changes; the backup and the new file stay in the temporary folder.
    // expectUntouched() would read /proc/self/mem as the configuration, so the backup is checked
    // by itself.
    paths.config = "/proc/self/mem";
    expectRefused(save());
    EXPECT_EQ(outcome.step, config_save::SaveStep::Read);
    EXPECT_EQ(reason(), "cannot read /proc/self/mem: Input/output error");
    EXPECT_EQ(readFile(paths.backup), kBackup);
    EXPECT_FALSE(fs::exists(paths.newFile));
}

// Another instance's save holds the lock.
class HeldLock {
public:
    // flock ties a lock to the open file and not to the process. Opening the lock file separately
    // here therefore makes this object a rival of a save in the same process, and no second
    // process is needed.
    explicit HeldLock(const std::string &lockPath)
        : fd_(open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        // Without LOCK_NB the call waits until the lock is granted, so the rival holds it before
        // the test goes on to its save.
        flock(fd_, LOCK_EX);
    }
    ~HeldLock() { release(); }
    // Closing the one descriptor gives up the lock. Setting fd_ to -1 keeps the destructor from
    // closing the number a second time, when it may already belong to another file.
    void release() {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

TEST_F(RefusedSave, SaveThatCannotGetTheLockChangesNothing) {
    // Stays in scope to the end of the test, so the lock is not freed during the save. The
    // patience of 200 ms is what ends the wait, and the step is Busy and not OpenLock: the file
    // could be opened, but its lock was taken.
    HeldLock other(paths.lock);
    expectRefused(save(kTriple, config_save::posixFileOps(), std::chrono::milliseconds(200)));
    EXPECT_EQ(outcome.step, config_save::SaveStep::Busy);
    EXPECT_NE(reason().find("another save"), std::string::npos);
    expectUntouched();
    EXPECT_FALSE(fs::exists(paths.newFile));
}

TEST_F(RefusedSave, SaveWaitsForTheOtherToFinish) {
    HeldLock other(paths.lock);
    // Taken before the finisher starts its wait, so that the save's wait is never measured short.
    const auto start = std::chrono::steady_clock::now();
    std::thread finisher([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        other.release();
    });
    // Five seconds of patience against 150 ms of waiting leaves room for a slow machine. Had the
    // save given up, the problem line would be printed in place of the empty string.
    EXPECT_EQ(save(kTriple, config_save::posixFileOps(), std::chrono::seconds(5)), "");
    // The thread uses other by reference, so it has to end before other is destroyed. Destroying a
    // thread that was not joined would also terminate the program.
    finisher.join();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
    EXPECT_TRUE(outcome.saved());
}

// Locks anybody who can read the folder and its files may take do not hold a save up: the save
// locks a file of its own that others cannot open.
TEST_F(RefusedSave, LocksOnTheFolderAndTheFilesDoNotDelayASave) {
    // The descriptors are opened for reading alone, as a user without write access would have to
    // do. flock still grants an exclusive lock on such a descriptor, while fcntl asks for write
    // access for a write lock, hence F_RDLCK on the backup.
    const int folder = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int config = open(paths.config.c_str(), O_RDONLY | O_CLOEXEC);
    const int backup = open(paths.backup.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    ASSERT_EQ(flock(config, LOCK_SH), 0);
    struct flock readLock {};
    readLock.l_type = F_RDLCK;
    readLock.l_whence = SEEK_SET;
    ASSERT_EQ(fcntl(backup, F_SETLK, &readLock), 0);
    // The short patience turns a save that waits for the folder's lock into a refusal after 200
    // ms, which would print the problem line.
    EXPECT_EQ(save(kTriple, config_save::posixFileOps(), std::chrono::milliseconds(200)), "");
    EXPECT_TRUE(outcome.finished()) << reason();
    for (int fd : {folder, config, backup})
        close(fd);
}

// Something else under the lock's name ends the save at OpenLock, before it has touched the
// configuration or the backup. It is reported as a step that failed and not as another save in
// progress.
TEST_F(RefusedSave, LockThatIsNoRegularFileIsRefused) {
    ASSERT_EQ(mkfifo(paths.lock.c_str(), 0600), 0);
    expectRefused(save());
    EXPECT_EQ(outcome.step, config_save::SaveStep::OpenLock);
    expectUntouched();
}

// The new configuration keeps the rights of the one it replaces, whatever the umask.
TEST_F(Save, NewConfigurationKeepsTheModeOwnerAndAttributesOfThePrevious) {
    writeFile(paths.config, monitorUsed(" VertRefresh 60\n"));
    const bool root = geteuid() == 0;
    const gid_t video = 44;
    // Giving a file to another owner or to an arbitrary group takes root. An ordinary user goes on
    // without this part, and the last lines of the test then report it as skipped.
    if (root) {
        ASSERT_EQ(chown(paths.config.c_str(), 0, video), 0);
    }
    ASSERT_EQ(chmod(paths.config.c_str(), 0640), 0);
    const std::string label = "kept across saves";
    // Not every file system keeps user.* attributes, so a refusal here does not fail the test; it
    // just drops the attribute check further down.
    const bool attributes =
        setxattr(paths.config.c_str(), "user.gammatune-test", label.data(), label.size(), 0) == 0;
    const ino_t previous = inodeOf(paths.config);

    // With this mask a file created with mode 0640 gets 0640 & ~077 = 0600, so the check below
    // passes only if the save sets the mode itself. The mask belongs to the whole process and is
    // restored right after the save, before an ASSERT can leave the test.
    const mode_t previousMask = umask(077);
    save();
    umask(previousMask);
    ASSERT_TRUE(outcome.finished()) << reason();
    struct stat saved {};
    ASSERT_EQ(stat(paths.config.c_str(), &saved), 0);
    // The mask 07777 cuts off the file type, which st_mode holds as well, and keeps the set-id and
    // sticky bits with the permissions, so an extra bit would be noticed too.
    EXPECT_EQ(saved.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(saved.st_uid, 0u);
        EXPECT_EQ(saved.st_gid, video);
    }
    if (attributes) {
        // getxattr writes no terminating zero. The label has 17 characters, so the zeros left in
        // the 64 bytes end the string for the comparison below.
        char value[64] = {};
        EXPECT_EQ(getxattr(paths.config.c_str(), "user.gammatune-test", value, sizeof value),
                  ssize_t(label.size()));
        EXPECT_EQ(std::string(value), label);
    }
    EXPECT_EQ(inodeOf(paths.backup), previous) << "the backup is the previous file itself";
    // By now the checks that could run have run. A failure among them still counts as one; the
    // skip just keeps a partial run from passing as a full one.
    if (!root || !attributes)
        GTEST_SKIP() << "owner and attributes were not checked (needs root and user.* attributes)";
}

// Fails as the system call would, with -1 and errno set; the save turns that errno into the text
// "Operation not supported" which the test expects.
int refuseAttributes(int, const char *, const void *, std::size_t) {
    errno = ENOTSUP;
    return -1;
}

TEST_F(RefusedSave, RefusedAttributeFailsTheSaveCleanly) {
    const std::string label = "must not be lost";
    // The configuration needs a real attribute, or the save would have none to copy and the
    // refusing function might not be reached.
    if (setxattr(paths.config.c_str(), "user.gammatune-test", label.data(), label.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no user.* attributes";
    // Starts from the real operations and replaces a single one, so the rest of the save works on
    // the actual files.
    config_save::FileOps ops = config_save::posixFileOps();
    ops.setAttribute = refuseAttributes;
    expectRefused(save(kTriple, ops));
    EXPECT_EQ(outcome.step, config_save::SaveStep::KeepRights);
    EXPECT_EQ(reason(), "cannot give " + paths.newFile + " the owner, mode and attributes of " +
                            paths.config + ": Operation not supported");
    expectUntouched();
    EXPECT_FALSE(fs::exists(paths.newFile));
}

// Saves whose steps fail as a file system would make them fail. Each injected failure is the
// call of one operation on the names given (the last part of each path), with its error.
struct Injection {
    // op is the word that a function of kInjecting passes to isInjected. An operation on one path
    // leaves second empty; it is not looked at then.
    std::string op, first, second;
    int error = 0;
};
// Global because the functions in kInjecting capture nothing and so have no other way to learn
// which failures a test wants. An entry left here would carry over into the next test that uses
// kInjecting.
std::vector<Injection> injected;

// True if the last part of the path is the name, not merely if the text ends in it: the character
// before has to be a slash, or the name has to be the whole path. So "X11/XF86Config-4" matches
// XF86Config-4 and "X11/oldXF86Config-4" does not.
bool endsWith(const char *path, const std::string &name) {
    const std::string text = path;
    return text.size() >= name.size() &&
           text.compare(text.size() - name.size(), name.size(), name) == 0 &&
           (text.size() == name.size() || text[text.size() - name.size() - 1] == '/');
}

// Sets errno only on a match, since the caller then returns -1 without making the real call. For
// one path, second stays null and the second name is not compared. Both names have to fit, in
// order: a failure of the rename from N to C leaves the rename from N to B alone.
bool isInjected(const char *op, const char *first, const char *second = nullptr) {
    for (const Injection &failure : injected) {
        if (failure.op == op && endsWith(first, failure.first) &&
            (!second || endsWith(second, failure.second))) {
            errno = failure.error;
            return true;
        }
    }
    return false;
}

// The entries are matched to the fields of FileOps by position, so they must keep its order. Those
// that ask isInjected make the real call when no failure fits, so a test with an empty list works
// on real files. A descriptor has no name to compare, so sync passes the fixed name "X11", which
// the row FolderSyncFails uses.
const config_save::FileOps kInjecting{
    [](const char *path) { return isInjected("unlink", path) ? -1 : ::unlink(path); },
    [](const char *a, const char *b) { return isInjected("link", a, b) ? -1 : ::link(a, b); },
    [](const char *a, const char *b) { return isInjected("rename", a, b) ? -1 : ::rename(a, b); },
    [](const char *a, const char *b) {
        return isInjected("exchange", a, b) ? -1 : config_save::posixFileOps().exchange(a, b);
    },
    [](const char *a, const char *b) {
        return isInjected("copy", a, b) ? -1 : config_save::posixFileOps().copy(a, b);
    },
    [](int fd, const char *name, const void *value, std::size_t size) {
        return config_save::posixFileOps().setAttribute(fd, name, value, size);
    },
    [](int fd) { return isInjected("sync", "X11") ? -1 : ::fsync(fd); },
    [](config_save::SaveMoment) {},
    [] { return 0; },
};

// The names in the folder during a save: C is the configuration, N the new file, B the backup, and
// P the temporary name that takes the previous configuration when files cannot be exchanged. They
// must agree with what pathsFor derives from C; otherwise an injection would match no call and its
// row would run without a failure.
const std::string C = "XF86Config-4", N = "XF86Config-4.Quillbrankmoorset",
                  B = "XF86Config-4.Backup", P = "XF86Config-4.Backup.Quillbrankmoorset";
// EINVAL is what Linux answers when a file system cannot exchange two names. It sends the save on
// to the way by hard link, while EIO or EPERM from the same call ends the save, as two rows below
// show.
const Injection kNoExchange{"exchange", N, C, EINVAL};
// EPERM from link means that the file system has no hard links, and the save copies instead.
// Another error, such as EIO in WithoutExchangeLinkFails, is taken as a real failure.
const Injection kNoHardLinks{"link", C, P, EPERM};

struct SwapCase {
    const char *name;
    std::vector<Injection> failures;
    Kind kind;
    // None if nothing failed. A row of kind Saved can still name a step: the new configuration was
    // already in place when that step failed, so the save counts as saved but not as finished.
    config_save::SaveStep step;
    // Afterwards: whether the configuration holds the new file, whether the backup is the
    // previous configuration (else the backup from before, untouched), and which names are
    // left in the folder besides the lock. A name that holds the previous configuration when
    // the backup could not take it is left on purpose.
    bool replaced;
    bool backupIsPrevious;
    std::set<std::string> left;
};

void PrintTo(const SwapCase &c, std::ostream *os) {
    *os << c.name;
}

class FailingSwap : public RefusedSave, public ::testing::WithParamInterface<SwapCase> {
protected:
    // Clears the list even if a test ends early, so that its failures do not reach the next one.
    ~FailingSwap() override { injected.clear(); }
};

TEST_P(FailingSwap, KeepsEveryEarlierFileUntilTheNewOneIsInPlace) {
    const SwapCase &c = GetParam();
    // A folder of its own, named X11 to fit the sync injection. It also keeps the files of the
    // fixture's constructor out of the listing at the end.
    paths = config_save::pathsFor((dir.path() / "X11" / C).string());
    fs::create_directory(dir.path() / "X11");
    writeFile(paths.config, kConfig);
    writeFile(paths.backup, kBackup);
    // Taken before the save, to prove afterwards that a configuration or backup said to be
    // untouched is the same file and not a copy put back.
    const ino_t previous = inodeOf(paths.config), backupBefore = inodeOf(paths.backup);

    injected = c.failures;
    const std::string printed = save(kTriple, kInjecting);
    injected.clear();

    EXPECT_EQ(outcome.kind, c.kind) << reason();
    EXPECT_EQ(outcome.step, c.step) << reason();
    // A save that replaced the configuration prints nothing, even if a later step failed; that
    // failure shows in the step alone.
    EXPECT_EQ(printed, c.kind == Kind::Saved ? "" : kProblem + paths.config + "\n");
    EXPECT_EQ(readFile(paths.config), c.replaced ? kSaved : kConfig);
    if (!c.replaced) {
        EXPECT_EQ(inodeOf(paths.config), previous);
    }
    if (c.backupIsPrevious) {
        EXPECT_EQ(readFile(paths.backup), kConfig);
    } else {
        EXPECT_EQ(readFile(paths.backup), kBackup);
        EXPECT_EQ(inodeOf(paths.backup), backupBefore);
    }
    // A hard link gives one file two names for a while. If both names still led to one inode at
    // the end, a later change made in place to the configuration would change the backup too.
    EXPECT_NE(inodeOf(paths.backup), inodeOf(paths.config));
    // A save says where the previous configuration is, also one that did not finish.
    if (outcome.saved()) {
        // The place differs from row to row. In BackupRenameAfterExchangeFails the configuration
        // holds the new text and the backup the older one, so the previous configuration can be
        // found only under N, where the exchange put it.
        EXPECT_EQ(readFile(outcome.previous), kConfig) << outcome.previous;
    }
    EXPECT_EQ(namesIn(dir.path() / "X11"), c.left);
}

// The rows follow three ways. By exchange, N and C swap and N is then renamed to B. By hard link,
// P is freed, C is linked to P, N is renamed to C and P to B. By copy, P is a copy of C and the
// rest is the same. A step that fails before C changes gives Failed and leaves just C and B; one
// that fails after gives Saved, and if the backup could not be renamed, N or P stays with the
// previous configuration.
const SwapCase kSwaps[] = {
    {"Exchanged", {}, Kind::Saved, config_save::SaveStep::None, true, true, {C, B}},
    {"ExchangeFails",
     {{"exchange", N, C, EIO}},
     Kind::Failed,
     config_save::SaveStep::Move,
     false,
     false,
     {C, B}},
    // What an immutable configuration (chattr +i) gives.
    {"ExchangeNotPermitted",
     {{"exchange", N, C, EPERM}},
     Kind::Failed,
     config_save::SaveStep::Move,
     false,
     false,
     {C, B}},
    {"BackupRenameAfterExchangeFails",
     {{"rename", N, B, EIO}},
     Kind::Saved,
     config_save::SaveStep::Move,
     true,
     false,
     {C, B, N}},
    {"WithoutExchangeByHardLink",
     {kNoExchange},
     Kind::Saved,
     config_save::SaveStep::None,
     true,
     true,
     {C, B}},
    {"WithoutExchangeLinkFails",
     {kNoExchange, {"link", C, P, EIO}},
     Kind::Failed,
     config_save::SaveStep::Link,
     false,
     false,
     {C, B}},
    {"WithoutHardLinksByCopy",
     {kNoExchange, kNoHardLinks},
     Kind::Saved,
     config_save::SaveStep::None,
     true,
     true,
     {C, B}},
    {"WithoutHardLinksCopyFails",
     {kNoExchange, kNoHardLinks, {"copy", C, P, ENOSPC}},
     Kind::Failed,
     config_save::SaveStep::Copy,
     false,
     false,
     {C, B}},
    {"WithoutExchangeMoveIntoPlaceFails",
     {kNoExchange, {"rename", N, C, EIO}},
     Kind::Failed,
     config_save::SaveStep::Move,
     false,
     false,
     {C, B}},
    {"WithoutHardLinksMoveIntoPlaceFails",
     {kNoExchange, kNoHardLinks, {"rename", N, C, EIO}},
     Kind::Failed,
     config_save::SaveStep::Move,
     false,
     false,
     {C, B}},
    {"WithoutExchangeBackupRenameFails",
     {kNoExchange, {"rename", P, B, EIO}},
     Kind::Saved,
     config_save::SaveStep::Move,
     true,
     false,
     {C, B, P}},
    {"StaleTemporaryNameCannotBeRemoved",
     {kNoExchange, {"unlink", P, "", EACCES}},
     Kind::Failed,
     config_save::SaveStep::Remove,
     false,
     false,
     {C, B}},
    {"FolderSyncFails",
     {{"sync", "X11", "", EIO}},
     Kind::Saved,
     config_save::SaveStep::SyncFolder,
     true,
     true,
     {C, B}},
};

INSTANTIATE_TEST_SUITE_P(Steps, FailingSwap, ::testing::ValuesIn(kSwaps),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(RefusedSave, BackupNameTakenByAFolderIsTold) {
    fs::remove(paths.backup);
    fs::create_directory(paths.backup);
    // A rename cannot put a regular file in the place of a folder, so the last step fails here
    // without an injection. The file inside shows that the save did not clear the folder away to
    // make room.
    writeFile(paths.backup + "/keep", "x");
    EXPECT_EQ(save(), "");
    EXPECT_TRUE(outcome.saved());
    EXPECT_FALSE(outcome.finished());
    EXPECT_EQ(outcome.step, config_save::SaveStep::Move);
    EXPECT_EQ(readFile(paths.config), kSaved);
    EXPECT_EQ(readFile(paths.backup + "/keep"), "x");
    EXPECT_EQ(readFile(paths.newFile), kConfig) << "the previous configuration is kept";
}

// An immutable configuration, as `chattr +i` makes it: nothing is lost, the backup included.
TEST_F(RefusedSave, ImmutableConfigurationKeepsTheBackup) {
    // Opened before the flag is set and kept open through the save, because the same descriptor
    // serves to take the flag off again.
    const int fd = open(paths.config.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    const bool made = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                      (flags |= FS_IMMUTABLE_FL, ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    if (!made) {
        close(fd);
        GTEST_SKIP() << "cannot make a file immutable here (needs root and ext4, xfs or btrfs): "
                     << std::strerror(errno);
    }
    const ino_t backupBefore = inodeOf(paths.backup);
    expectRefused(save());
    // The flag has to go before the checks and before the temporary folder is removed: an
    // immutable file can be neither renamed nor deleted.
    flags &= ~FS_IMMUTABLE_FL;
    ioctl(fd, FS_IOC_SETFLAGS, &flags);
    close(fd);
    EXPECT_EQ(outcome.error, EPERM) << reason();
    expectUntouched();
    EXPECT_EQ(inodeOf(paths.backup), backupBefore);
    EXPECT_FALSE(fs::exists(paths.newFile));
    // The refused exchange ends the save with EPERM. It is not taken as a missing feature, so the
    // way by hard link is not tried and its temporary name does not appear.
    EXPECT_FALSE(fs::exists(paths.previous));
}

// A full disk: a tiny tmpfs in a private mount namespace.
ChildResult saveOnAFullDisk(const std::string &mountPoint) {
    // The size is the point: 32k is 32768 bytes, and the configuration below has more than 20000.
    // It fits once, but the new file beside it would bring the total above 40000, so writing it
    // runs out of space. A mount that is refused counts as no namespace, and the test is skipped.
    if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=32k") != 0)
        return kNoNamespace;
    const config_save::ConfigPaths paths = config_save::pathsFor(mountPoint + "/XF86Config-4");
    const std::string original = monitorUsed(" VertRefresh 60\n") + std::string(20000, '#') + "\n";
    writeFile(paths.config, original);
    writeFile(paths.backup, "old backup\n");
    const config_save::SaveOutcome outcome = saveGamma(paths, kTriple);
    const bool untouched = readFile(paths.config) == original &&
                           readFile(paths.backup) == "old backup\n" && !fs::exists(paths.newFile);
    // rfind with position 0 looks at the start of the text alone, so this asks whether the message
    // begins with these words. The error text after them is left open, as the number was already
    // compared.
    const bool told = outcome.error == ENOSPC &&
                      config_save::describe(outcome).rfind("cannot write " + paths.newFile, 0) == 0;
    // The checks are folded into one result for the caller to compare, rather than made with
    // EXPECT here. The price is that a failure does not say which of the three conditions was not
    // met.
    return !outcome.saved() && untouched && told ? kChildPassed : kChildFailed;
}

TEST_F(RefusedSave, FullDiskRemovesTheNewFile) {
    const std::string mountPoint = dir.file("small");
    // The mount needs an existing folder. The small file system is mounted there in the private
    // namespace, so this side keeps seeing an ordinary empty folder.
    fs::create_directory(mountPoint);
    const ChildResult result = inPrivateMountNamespace([&] { return saveOnAFullDisk(mountPoint); });
    if (result == kNoNamespace)
        GTEST_SKIP()
            << "no private mount namespace can be made here (needs root or user namespaces)";
    EXPECT_EQ(result, kChildPassed);
}

} // namespace
