// SPDX-License-Identifier: MIT
#include "config/GammaLineRewrite.h"
#include "config/SaveGamma.h"
#include "support/ByteStream.h"
#include "support/LogCapture.h"
#include "support/PrivateMount.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using Kind = config::SaveOutcome::Kind;

namespace {

// Runs config::saveGamma on files in a temporary folder and checks what it prints, the outcome it
// returns and the bytes it leaves in the configuration, the backup and the new file. The fixture's
// save() returns the printed text and keeps the outcome, so a test calls it before looking at the
// outcome. One table of before and after texts goes through a whole save and again through the
// bare rewrite in small blocks. The tests of refusals start from known files and bring on a
// failure with a missing path, a held lock, replaced file operations or a full disk.
const gammactl::GammaTriple kTriple{1.2f, 1.0f, 0.85f};
// The line expected for kTriple: each value has three decimals, so 0.85 becomes 0.850.
const std::string kGammaLine = "\tGamma\t\t1.200 1.000 0.850\n";
const std::string kProblem = "There was some problem with ";

class Save : public ::testing::Test {
protected:
    TempDir dir;
    // Members are initialised in the order of declaration, so dir must stay above paths, which is
    // built from it.
    config::ConfigPaths paths = config::pathsFor(dir.file("XF86Config-4"));
    config::SaveOutcome outcome;

    // Runs a save and returns what it printed on standard output.
    std::string save(gammactl::GammaTriple triple = kTriple,
                     const config::FileOps &ops = config::posixFileOps(),
                     std::chrono::milliseconds patience = config::kSaveLockPatience) {
        ::testing::internal::CaptureStdout();
        // Each save overwrites the outcome of the one before, so a test with two saves checks the
        // first before it starts the second.
        outcome = config::saveGamma(paths, triple, ops, patience);
        return ::testing::internal::GetCapturedStdout();
    }

    // The save runs while the argument `printed` is evaluated, so the outcome read here is already
    // that of the same save. The files are left for each test to check, since what remains differs
    // with the failure.
    void expectRefused(const std::string &printed, Kind kind = Kind::Failed) {
        EXPECT_EQ(printed, kProblem + paths.config + "\n");
        EXPECT_EQ(outcome.kind, kind);
        EXPECT_FALSE(outcome.reason.empty());
    }
};

// The old entry, Gamma 0.9, stands before VertRefresh and is dropped; the new line goes right
// after VertRefresh. In the second save that line is the one following the anchor, so it is
// replaced and the section still has one Gamma line.
TEST_F(Save, WorkedExampleThenASecondSave) {
    const std::string original = "Section \"Monitor\"\n\tIdentifier \"mon\"\n\tGamma 0.9\n"
                                 "\tHorizSync 31.5 - 64.3\n\tVertRefresh 50 - 90\nEndSection\n";
    const std::string first = "Section \"Monitor\"\n\tIdentifier \"mon\"\n"
                              "\tHorizSync 31.5 - 64.3\n\tVertRefresh 50 - 90\n"
                              "\tGamma\t\t1.200 1.000 0.850\nEndSection\n";
    writeFile(paths.config, original);

    EXPECT_EQ(save(), "");
    EXPECT_TRUE(outcome.saved());
    EXPECT_EQ(readFile(paths.config), first);
    EXPECT_EQ(readFile(paths.backup), original);
    EXPECT_FALSE(fs::exists(paths.newFile));

    EXPECT_EQ(save({1.0f, 1.0f, 1.0f}), "");
    EXPECT_EQ(readFile(paths.config), "Section \"Monitor\"\n\tIdentifier \"mon\"\n"
                                      "\tHorizSync 31.5 - 64.3\n\tVertRefresh 50 - 90\n"
                                      "\tGamma\t\t1.000 1.000 1.000\nEndSection\n");
    // The backup goes back one save only: it now holds the result of the first save, no longer the
    // original.
    EXPECT_EQ(readFile(paths.backup), first);
}

// The name becomes part of the test's name, so it must be unique in the table and made of letters
// and digits.
struct RewriteCase {
    const char *name;
    std::string before;
    std::string after;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RewriteCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const RewriteCase &c, std::ostream *os) {
    *os << c.name;
}

// Save already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Rewrite : public Save, public ::testing::WithParamInterface<RewriteCase> {};

TEST_P(Rewrite, PlacesOneGammaLineAndCopiesTheRest) {
    writeFile(paths.config, GetParam().before);
    EXPECT_EQ(save(), "");
    EXPECT_EQ(readFile(paths.config), GetParam().after);
    EXPECT_EQ(readFile(paths.backup), GetParam().before);
}

// The same through blocks so small that lines and keywords straddle them.
TEST_P(Rewrite, GivesTheSameThroughAnyBlockSize) {
    // "Gamma" has 5 letters and "VertRefresh" 11, so blocks of 1 and 4 bytes can hold neither word
    // whole, and a block of 7 can hold only the first.
    for (std::size_t blockSize : {1, 4, 7, 16, 64}) {
        std::FILE *in = openBytes(GetParam().before);
        char *text = nullptr;
        std::size_t size = 0;
        std::FILE *out = open_memstream(&text, &size);
        EXPECT_EQ(config::rewriteWithGammaLine(in, out, kTriple, blockSize),
                  config::RewriteResult::Placed);
        std::fclose(in);
        // The stream of open_memstream sets text and size when it is flushed or closed, so it must
        // be closed before they are read.
        std::fclose(out);
        EXPECT_EQ(std::string(text, size), GetParam().after) << "block size " << blockSize;
        // open_memstream allocates the buffer with malloc and leaves it to the caller, even after
        // the stream is closed.
        std::free(text);
    }
}

// Longer than the largest block tried above, 64 bytes, so a line containing it spans many blocks.
const std::string kLong(1000, 'x');

// The anchor is the first line with VertRefresh that is not a comment. Before it, Gamma entries
// and comments naming Gamma go; after it, only the very next line can go, and the rest is copied.
// An anchor that is itself a Gamma entry is replaced by the new line. Keywords match by case, and
// kept lines keep their CR/LF, while the added line ends in a plain newline. The case with a zero
// byte gives its length, 4 + 16 = 20, because a string made from the bare literal would stop at
// that byte.
const RewriteCase kRewrites[] = {
    {"GammaEntryBeforeAnchorInItsSection", "Section\n Gamma 2.0\n VertRefresh 60\nEndSection\n",
     "Section\n VertRefresh 60\n" + kGammaLine + "EndSection\n"},
    {"GammaEntryInAnEarlierSection", "S\n Gamma 2\nEnd\nS\n VertRefresh 60\nEnd\n",
     "S\nEnd\nS\n VertRefresh 60\n" + kGammaLine + "End\n"},
    {"CommentNamingGammaBeforeAnchor", "# set the Gamma here\n VertRefresh 60\n",
     " VertRefresh 60\n" + kGammaLine},
    {"OtherLinesNamingGammaBeforeAnchorStay",
     "Section \"Monitor\"\n\tIdentifier \"GammaMonitor\"\n\tGammaX 2\n\tVertRefresh 60\nEnd\n",
     "Section \"Monitor\"\n\tIdentifier \"GammaMonitor\"\n\tGammaX 2\n\tVertRefresh 60\n" +
         kGammaLine + "End\n"},
    {"GammaFirstWordEndsAtBlankCommentOrLineEnd",
     "\tGamma\t1\n  Gamma#old\nGamma\n\tGamma\r\n VertRefresh 60\n",
     " VertRefresh 60\n" + kGammaLine},
    {"EverythingAfterTheAnchorIsCopied", " VertRefresh 60\nEnd\nS\n VertRefresh 70\n Gamma 1.5\n",
     " VertRefresh 60\n" + kGammaLine + "End\nS\n VertRefresh 70\n Gamma 1.5\n"},
    {"GammaFurtherDownTheSectionStays", " VertRefresh 60\n HorizSync 30\n Gamma 2\nEnd\n",
     " VertRefresh 60\n" + kGammaLine + " HorizSync 30\n Gamma 2\nEnd\n"},
    {"CommentNamingVertRefreshIsNoAnchor",
     "# VertRefresh is in Hz\nSection \"Monitor\"\n VertRefresh 60\nEnd\n",
     "# VertRefresh is in Hz\nSection \"Monitor\"\n VertRefresh 60\n" + kGammaLine + "End\n"},
    {"CommentNamingBothGoes", "# VertRefresh goes before Gamma\n VertRefresh 60\nEnd\n",
     " VertRefresh 60\n" + kGammaLine + "End\n"},
    {"AnchorWithACommentNamingGammaStays",
     "\tVertRefresh 50 - 90   # Gamma is set on the next line\nEnd\n",
     "\tVertRefresh 50 - 90   # Gamma is set on the next line\n" + kGammaLine + "End\n"},
    {"AnchorThatIsAGammaEntryIsReplaced", "S\n Gamma 1.0 # VertRefresh 60\nEnd\n",
     "S\n" + kGammaLine + "End\n"},
    {"FollowerGammaEntryIsReplaced", " VertRefresh 60\n Gamma 0.5\nEnd\n",
     " VertRefresh 60\n" + kGammaLine + "End\n"},
    {"FollowerCommentNamingGammaGoes", " VertRefresh 60\n  # old Gamma 1.1\nEnd\n",
     " VertRefresh 60\n" + kGammaLine + "End\n"},
    {"FollowerEndSectionNamingGammaStays", " VertRefresh 60\nEndSection # Gamma above\n",
     " VertRefresh 60\n" + kGammaLine + "EndSection # Gamma above\n"},
    {"FollowerCommentWithoutGammaStays", " VertRefresh 60\n# monitor done\nEnd\n",
     " VertRefresh 60\n" + kGammaLine + "# monitor done\nEnd\n"},
    {"BlankFollowerIsKept", " VertRefresh 60\n\nEnd\n",
     " VertRefresh 60\n" + kGammaLine + "\nEnd\n"},
    {"AnchorEndsTheFile", "S\n VertRefresh 60\n", "S\n VertRefresh 60\n" + kGammaLine},
    {"AnchorEndsTheFileWithoutNewline", "S\n VertRefresh 60", "S\n VertRefresh 60\n" + kGammaLine},
    {"OtherCaseIsNoKeyword", " gamma 2\n GAMMA 3\n vertrefresh 60\n VertRefresh 70\n",
     " gamma 2\n GAMMA 3\n vertrefresh 60\n VertRefresh 70\n" + kGammaLine},
    {"LongLineWithoutKeywords", "# " + kLong + "\n VertRefresh 60\n",
     "# " + kLong + "\n VertRefresh 60\n" + kGammaLine},
    {"LongCommentWithGammaIsDroppedWhole", "# " + kLong + " Gamma " + kLong + "\n VertRefresh 60\n",
     " VertRefresh 60\n" + kGammaLine},
    {"LongDirectiveWithGammaStaysWhole",
     " Option \"" + kLong + "Gamma" + kLong + "\"\n VertRefresh 60\n",
     " Option \"" + kLong + "Gamma" + kLong + "\"\n VertRefresh 60\n" + kGammaLine},
    {"LongAnchorLineStaysWhole", " VertRefresh 60 # " + kLong + "\nEnd\n",
     " VertRefresh 60 # " + kLong + "\n" + kGammaLine + "End\n"},
    {"LongBlanksBeforeAGammaEntry", std::string(1000, ' ') + "Gamma 2\n VertRefresh 60\n",
     " VertRefresh 60\n" + kGammaLine},
    {"CrLfLineEndsAreKept", "S\r\n Gamma 1\r\n VertRefresh 60\r\n Gamma 1\r\nEnd\r\n",
     "S\r\n VertRefresh 60\r\n" + kGammaLine + "End\r\n"},
    {"ZeroBytesAreCopied", std::string("a\0b\n VertRefresh 60\n", 20),
     std::string("a\0b\n VertRefresh 60\n", 20) + kGammaLine},
};

INSTANTIATE_TEST_SUITE_P(Cases, Rewrite, ::testing::ValuesIn(kRewrites),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Save, NewConfigurationTakesTheModeOfANewFile) {
    writeFile(paths.config, " VertRefresh 60\n");
    // The old file gets mode 0600, unlike the 0644 expected of the new one, so the checks can tell
    // which file ended up under which name.
    fs::permissions(paths.config, fs::perms::owner_read | fs::perms::owner_write);
    // The mask belongs to the whole process, so it is set for this save only and then put back.
    // With 022, a file created with 0666 gets 0644.
    const mode_t previousMask = umask(022);
    save();
    umask(previousMask);
    EXPECT_EQ(fs::status(paths.config).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    EXPECT_EQ(fs::status(paths.backup).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

// After a refused save the configuration and the backup hold what they held before.
class RefusedSave : public Save {
protected:
    // The constants declared below are members with initialisers, so they are set before this body
    // runs.
    RefusedSave() {
        writeFile(paths.config, kConfig);
        writeFile(paths.backup, kBackup);
    }
    void expectUntouched() {
        EXPECT_EQ(readFile(paths.config), kConfig);
        EXPECT_EQ(readFile(paths.backup), kBackup);
    }
    // This text has an anchor and would be saved normally, so a refusal comes from the obstacle
    // the test sets up. A save that succeeds replaces the Gamma line after the anchor.
    const std::string kConfig = "S\n VertRefresh 60\n Gamma 1.1 1.1 1.1\nEnd\n";
    const std::string kBackup = "the save before\n";
};

// Three ways to have no anchor: a section without VertRefresh, an empty file, and VertRefresh in a
// comment only.
TEST_F(RefusedSave, WithoutAnAnchorNothingChanges) {
    for (const std::string &text :
         {std::string("S\n Gamma 1.3 0.9 0.7\n HorizSync 30\nEnd\n"), std::string(""),
          std::string("# VertRefresh 50 - 90\n Gamma 1.3\n")}) {
        writeFile(paths.config, text);
        // Made anew in each round, so the count of one warning below is for this text alone.
        LogCapture log;
        expectRefused(save(), Kind::NoAnchor);
        EXPECT_EQ(readFile(paths.config), text);
        EXPECT_EQ(readFile(paths.backup), kBackup);
        EXPECT_FALSE(fs::exists(paths.newFile));
        EXPECT_NE(outcome.reason.find("no VertRefresh entry"), std::string::npos);
        // An assertion that ends the test, because the next line reads the first element.
        ASSERT_EQ(log.texts(QtWarningMsg).size(), 1u);
        EXPECT_EQ(log.texts(QtWarningMsg)[0], outcome.reason);
    }
}

// A rename onto a link replaces the link itself, not the file it leads to. A swap here would leave
// xorg.conf with the old text and cut the connection, so the save refuses before it creates the
// new file.
TEST_F(RefusedSave, ConfigurationThatIsALinkIsLeftAlone) {
    const std::string target = dir.file("xorg.conf");
    fs::rename(paths.config, target);
    fs::create_symlink("xorg.conf", paths.config);
    expectRefused(save(), Kind::ConfigIsLink);
    EXPECT_TRUE(fs::is_symlink(paths.config));
    EXPECT_EQ(readFile(target), kConfig);
    EXPECT_EQ(readFile(paths.backup), kBackup);
    EXPECT_FALSE(fs::exists(paths.newFile));
    EXPECT_NE(outcome.reason.find("symbolic link"), std::string::npos);
}

// Here the link points at the configuration instead. It leads to a name, so after the swap it
// reaches the new file under that name.
TEST_F(Save, LinkToTheConfigurationKeepsWorking) {
    writeFile(paths.config, " VertRefresh 60\n");
    fs::create_symlink("XF86Config-4", paths.serverReads);
    // Asks first about a configuration that does not exist, so a function that said yes to every
    // path would fail.
    EXPECT_FALSE(config::serverReadsConfig(config::pathsFor(dir.file("elsewhere"))));
    EXPECT_TRUE(config::serverReadsConfig(paths));
    save();
    EXPECT_TRUE(outcome.saved());
    EXPECT_TRUE(fs::is_symlink(paths.serverReads));
    EXPECT_EQ(readFile(paths.serverReads), " VertRefresh 60\n" + kGammaLine);
    EXPECT_TRUE(config::serverReadsConfig(paths));
}

// The new file is created before the configuration is opened, so this failure leaves it behind,
// empty. The test records that behaviour; a read that fails later removes the file.
TEST_F(RefusedSave, MissingConfigurationLeavesAnEmptyNewFile) {
    fs::remove(paths.config);
    expectRefused(save());
    EXPECT_EQ(outcome.reason, "cannot read " + paths.config + ": No such file or directory");
    EXPECT_EQ(outcome.error, ENOENT);
    EXPECT_FALSE(fs::exists(paths.config));
    EXPECT_EQ(readFile(paths.backup), kBackup);
    EXPECT_TRUE(fs::exists(paths.newFile));
    EXPECT_EQ(fs::file_size(paths.newFile), 0u);
}

TEST_F(RefusedSave, NewFileCannotBeCreated) {
    // Only the new file's path changes, to a folder that does not exist; the configuration and the
    // backup stay reachable, so creating the file is the step that fails.
    paths.newFile = dir.file("missing/XF86Config-4.new");
    expectRefused(save());
    EXPECT_EQ(outcome.reason, "cannot create " + paths.newFile + ": No such file or directory");
    expectUntouched();
}

// This save succeeds: a new file lying about does not count as a save in progress, which only the
// folder's lock shows.
TEST_F(RefusedSave, StaleNewFileOfAKilledSaveIsReplaced) {
    writeFile(paths.newFile, "half a file from a save that was killed");
    EXPECT_EQ(save(), "");
    EXPECT_EQ(readFile(paths.config), "S\n VertRefresh 60\n" + kGammaLine + "End\n");
    EXPECT_FALSE(fs::exists(paths.newFile));
}

TEST_F(RefusedSave, BackupNameTakenByADirectory) {
    fs::remove(paths.backup);
    fs::create_directory(paths.backup);
    // The file inside makes the directory one that cannot simply be removed, and shows afterwards
    // that its contents were left alone.
    writeFile(paths.backup + "/keep", "x");
    expectRefused(save());
    EXPECT_EQ(readFile(paths.config), kConfig);
    EXPECT_EQ(readFile(paths.backup + "/keep"), "x");
    EXPECT_FALSE(fs::exists(paths.newFile));
}

TEST_F(RefusedSave, ReadErrorRemovesTheNewFile) {
    // Reading a directory as a file opens, then fails on the first read.
    paths.config = dir.file("a-directory");
    fs::create_directory(paths.config);
    expectRefused(save());
    EXPECT_EQ(outcome.reason, "cannot read " + paths.config + ": Is a directory");
    EXPECT_TRUE(fs::is_directory(paths.config));
    EXPECT_EQ(readFile(paths.backup), kBackup);
    // Opening worked this time and reading failed, so the new file is removed, unlike when the
    // configuration is missing.
    EXPECT_FALSE(fs::exists(paths.newFile));
}

// Another instance's save holds the folder's lock.
class HeldLock {
public:
    // A folder can only be opened for reading, which is enough for flock. The lock belongs to this
    // opening of the folder, so a save in the same process that opens it again is held off as
    // another process would be.
    explicit HeldLock(const std::string &folder)
        : fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        flock(fd_, LOCK_EX);
    }
    ~HeldLock() { release(); }
    // Closing the descriptor gives up the lock. Setting it to -1 lets the destructor run after an
    // early release without closing a number that may by then belong to another file.
    void release() {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

TEST_F(RefusedSave, SaveThatCannotGetTheLockChangesNothing) {
    HeldLock other(dir.path().string());
    // A short patience, as the lock is not released while this save runs and the whole wait is
    // spent.
    expectRefused(save(kTriple, config::posixFileOps(), std::chrono::milliseconds(200)));
    EXPECT_NE(outcome.reason.find("another save"), std::string::npos);
    expectUntouched();
    EXPECT_FALSE(fs::exists(paths.newFile));
}

TEST_F(RefusedSave, SaveWaitsForTheOtherToFinish) {
    HeldLock other(dir.path().string());
    // The thread uses `other` by reference, so it must be joined before `other` goes out of scope.
    std::thread finisher([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        other.release();
    });
    const auto start = std::chrono::steady_clock::now();
    // Five seconds against a release after 150 ms leaves a slow machine plenty of room.
    EXPECT_EQ(save(kTriple, config::posixFileOps(), std::chrono::seconds(5)), "");
    finisher.join();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
    EXPECT_TRUE(outcome.saved());
}

// Swaps whose steps fail as a file system would make them fail.
int failWith(int error) {
    // The system calls report failure as -1 with the cause in errno, which the save passes on as
    // outcome.error.
    errno = error;
    return -1;
}
// EPERM is what link() gives on a file system without hard links; the save then falls back to
// renames.
int linkUnsupported(const char *, const char *) {
    return failWith(EPERM);
}
// EACCES means the link was refused, not that links are unsupported, so the save stops instead of
// falling back.
int linkDenied(const char *, const char *) {
    return failWith(EACCES);
}
// Lets the configuration move to the backup name and back again, but fails the move of the new
// file into place, which lies between the two.
int renameOnlyToBackup(const char *from, const char *to) {
    const std::string target = to;
    // The suffix has 7 characters; the length is tested first because size() - 7 would wrap round
    // for a shorter name.
    if (target.size() >= 7 && target.compare(target.size() - 7, 7, ".Backup") == 0)
        return ::rename(from, to);
    // A move away from the backup name is the undo, so it has to work.
    if (std::string(from).find(".Backup") != std::string::npos)
        return ::rename(from, to);
    return failWith(EIO);
}
int renameNever(const char *, const char *) {
    return failWith(EIO);
}

TEST_F(RefusedSave, WithoutHardLinksTheRenamesDoTheSwap) {
    // The operations are given in the order unlink, link, rename; only link is replaced here.
    save(kTriple, {::unlink, linkUnsupported, ::rename});
    EXPECT_TRUE(outcome.saved());
    EXPECT_EQ(readFile(paths.config), "S\n VertRefresh 60\n" + kGammaLine + "End\n");
    EXPECT_EQ(readFile(paths.backup), kConfig);
    EXPECT_FALSE(fs::exists(paths.newFile));
}

// The configuration is moved to the backup name, moving the new file into place fails with EIO,
// and the configuration is moved back. Without that last step no file would be left under its
// name.
TEST_F(RefusedSave, WithoutHardLinksAFailedMoveIntoPlaceIsUndone) {
    expectRefused(save(kTriple, {::unlink, linkUnsupported, renameOnlyToBackup}));
    EXPECT_EQ(outcome.error, EIO);
    EXPECT_EQ(readFile(paths.config), kConfig);
    EXPECT_FALSE(fs::exists(paths.newFile));
}

TEST_F(RefusedSave, DeniedLinkStopsTheSave) {
    // The real rename is passed on purpose: a save that wrongly fell back to it would succeed and
    // fail this test.
    expectRefused(save(kTriple, {::unlink, linkDenied, ::rename}));
    EXPECT_EQ(outcome.error, EACCES);
    EXPECT_EQ(outcome.reason,
              "cannot link " + paths.config + " to " + paths.backup + ": Permission denied");
    EXPECT_EQ(readFile(paths.config), kConfig);
    EXPECT_FALSE(fs::exists(paths.newFile));
}

TEST_F(RefusedSave, FailedMoveIntoPlaceKeepsTheConfiguration) {
    // With a working link the configuration keeps its own name while the backup becomes a second
    // one, so a failed rename needs no undo.
    expectRefused(save(kTriple, {::unlink, ::link, renameNever}));
    EXPECT_EQ(readFile(paths.config), kConfig);
    EXPECT_FALSE(fs::exists(paths.newFile));
}

// A full disk: a tiny tmpfs in a private mount namespace.
ChildResult saveOnAFullDisk(const std::string &mountPoint) {
    // With pages of 4 KB, 32 KB is 8 pages. The configuration of 16 + 20001 = 20017 bytes takes 5
    // and the backup 1, which leaves 2 pages, 8192 bytes, for a new file of 20043 bytes.
    if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=32k") != 0)
        return kNoNamespace;
    const config::ConfigPaths paths = config::pathsFor(mountPoint + "/XF86Config-4");
    const std::string original = " VertRefresh 60\n" + std::string(20000, '#') + "\n";
    writeFile(paths.config, original);
    writeFile(paths.backup, "old backup\n");
    const config::SaveOutcome outcome = config::saveGamma(paths, kTriple);
    const bool untouched = readFile(paths.config) == original &&
                           readFile(paths.backup) == "old backup\n" && !fs::exists(paths.newFile);
    // rfind from position 0 compares the start only, so the system's own words for the error are
    // left open.
    const bool told =
        outcome.error == ENOSPC && outcome.reason.rfind("cannot write " + paths.newFile, 0) == 0;
    return !outcome.saved() && untouched && told ? kChildPassed : kChildFailed;
}

TEST_F(RefusedSave, FullDiskRemovesTheNewFile) {
    const std::string mountPoint = dir.file("small");
    // A mount needs an existing directory to cover.
    fs::create_directory(mountPoint);
    const ChildResult result = inPrivateMountNamespace([&] { return saveOnAFullDisk(mountPoint); });
    // Also the answer when the mount itself is refused, so a machine without the needed rights
    // skips the test instead of failing it.
    if (result == kNoNamespace)
        GTEST_SKIP()
            << "no private mount namespace can be made here (needs root or user namespaces)";
    EXPECT_EQ(result, kChildPassed);
}

} // namespace
