// SPDX-License-Identifier: MIT
#include "config/SaveGamma.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const gammactl::GammaTriple kTriple{1.2f, 1.0f, 0.85f};
const std::string kGammaLine = "\tGamma\t\t1.200 1.000 0.850\n";
const std::string kProblem = "There was some problem with ";

class Save : public ::testing::Test {
protected:
    TempDir dir;
    config::ConfigPaths paths = config::pathsFor(dir.file("XF86Config-4"));

    // Runs a save and returns what it printed on standard output.
    std::string save(gammactl::GammaTriple triple = kTriple,
                     const config::FileOps &ops = config::posixFileOps(), bool expected = true) {
        ::testing::internal::CaptureStdout();
        const bool saved = config::saveGamma(paths, triple, ops);
        std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(saved, expected);
        return printed;
    }

    void expectRefused(const std::string &printed) {
        EXPECT_EQ(printed, kProblem + paths.config + "\n");
    }
};

TEST_F(Save, WorkedExampleThenASecondSave) {
    const std::string original = "Section \"Monitor\"\n\tIdentifier \"mon\"\n\tGamma 0.9\n"
                                 "\tHorizSync 31.5 - 64.3\n\tVertRefresh 50 - 90\nEndSection\n";
    const std::string first = "Section \"Monitor\"\n\tIdentifier \"mon\"\n"
                              "\tHorizSync 31.5 - 64.3\n\tVertRefresh 50 - 90\n"
                              "\tGamma\t\t1.200 1.000 0.850\nEndSection\n";
    writeFile(paths.config, original);

    EXPECT_EQ(save(), "");
    EXPECT_EQ(readFile(paths.config), first);
    EXPECT_EQ(readFile(paths.backup), original);
    EXPECT_FALSE(fs::exists(paths.newFile));

    EXPECT_EQ(save({1.0f, 1.0f, 1.0f}), "");
    EXPECT_EQ(readFile(paths.config), "Section \"Monitor\"\n\tIdentifier \"mon\"\n"
                                      "\tHorizSync 31.5 - 64.3\n\tVertRefresh 50 - 90\n"
                                      "\tGamma\t\t1.000 1.000 1.000\nEndSection\n");
    EXPECT_EQ(readFile(paths.backup), first);
}

struct RewriteCase {
    const char *name;
    std::string before;
    std::string after;
};

void PrintTo(const RewriteCase &c, std::ostream *os) {
    *os << c.name;
}

class Rewrite : public Save, public ::testing::WithParamInterface<RewriteCase> {};

TEST_P(Rewrite, PlacesOneGammaLineAndCopiesTheRest) {
    writeFile(paths.config, GetParam().before);
    EXPECT_EQ(save(), "");
    EXPECT_EQ(readFile(paths.config), GetParam().after);
    EXPECT_EQ(readFile(paths.backup), GetParam().before);
}

const std::string kLong(1000, 'x');

const RewriteCase kRewrites[] = {
    {"GammaBeforeAnchorInItsSection", "Section\n Gamma 2.0\n VertRefresh 60\nEndSection\n",
     "Section\n VertRefresh 60\n" + kGammaLine + "EndSection\n"},
    {"GammaInAnEarlierSection", "S\n Gamma 2\nEnd\nS\n VertRefresh 60\nEnd\n",
     "S\nEnd\nS\n VertRefresh 60\n" + kGammaLine + "End\n"},
    {"CommentNamingGammaBeforeAnchor", "# set the Gamma here\n VertRefresh 60\n",
     " VertRefresh 60\n" + kGammaLine},
    {"EverythingAfterTheAnchorIsCopied", " VertRefresh 60\nEnd\nS\n VertRefresh 70\n Gamma 1.5\n",
     " VertRefresh 60\n" + kGammaLine + "End\nS\n VertRefresh 70\n Gamma 1.5\n"},
    {"GammaFurtherDownTheSectionStays", " VertRefresh 60\n HorizSync 30\n Gamma 2\nEnd\n",
     " VertRefresh 60\n" + kGammaLine + " HorizSync 30\n Gamma 2\nEnd\n"},
    {"NoVertRefresh", "S\n Gamma 2\n HorizSync 30\n# Gamma\nEnd\n", "S\n HorizSync 30\nEnd\n"},
    {"AnchorNamingGammaIsReplaced", "# VertRefresh goes before Gamma\n VertRefresh 60\nEnd\n",
     kGammaLine + " VertRefresh 60\nEnd\n"},
    {"FollowerWithGammaIsReplaced", " VertRefresh 60\n Gamma 0.5\nEnd\n",
     " VertRefresh 60\n" + kGammaLine + "End\n"},
    {"BlankFollowerIsKept", " VertRefresh 60\n\nEnd\n",
     " VertRefresh 60\n" + kGammaLine + "\nEnd\n"},
    {"AnchorEndsTheFile", "S\n VertRefresh 60\n", "S\n VertRefresh 60\n" + kGammaLine},
    {"AnchorEndsTheFileWithoutNewline", "S\n VertRefresh 60", "S\n VertRefresh 60\n" + kGammaLine},
    {"EmptyFile", "", ""},
    {"OtherCaseIsNoKeyword", " gamma 2\n GAMMA 3\n vertrefresh 60\n VertRefresh 70\n",
     " gamma 2\n GAMMA 3\n vertrefresh 60\n VertRefresh 70\n" + kGammaLine},
    {"LongLineWithoutKeywords", "# " + kLong + "\n VertRefresh 60\n",
     "# " + kLong + "\n VertRefresh 60\n" + kGammaLine},
    {"LongLineWithGammaIsDroppedWhole", "# " + kLong + " Gamma " + kLong + "\n VertRefresh 60\n",
     " VertRefresh 60\n" + kGammaLine},
    {"LongAnchorLineStaysWhole", " VertRefresh 60 # " + kLong + "\nEnd\n",
     " VertRefresh 60 # " + kLong + "\n" + kGammaLine + "End\n"},
    {"CrLfLineEndsAreKept", "S\r\n Gamma 1\r\n VertRefresh 60\r\n Gamma 1\r\nEnd\r\n",
     "S\r\n VertRefresh 60\r\n" + kGammaLine + "End\r\n"},
    {"ZeroBytesAreCopied", std::string("a\0b\n VertRefresh 60\n", 20),
     std::string("a\0b\n VertRefresh 60\n", 20) + kGammaLine},
};

INSTANTIATE_TEST_SUITE_P(Cases, Rewrite, ::testing::ValuesIn(kRewrites),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Save, NewConfigurationTakesTheModeOfANewFile) {
    writeFile(paths.config, " VertRefresh 60\n");
    fs::permissions(paths.config, fs::perms::owner_read | fs::perms::owner_write);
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
    RefusedSave() {
        writeFile(paths.config, kConfig);
        writeFile(paths.backup, kBackup);
    }
    void expectUntouched() {
        EXPECT_EQ(readFile(paths.config), kConfig);
        EXPECT_EQ(readFile(paths.backup), kBackup);
    }
    const std::string kConfig = "S\n VertRefresh 60\n Gamma 1.1 1.1 1.1\nEnd\n";
    const std::string kBackup = "the save before\n";
};

TEST_F(RefusedSave, MissingConfigurationLeavesAnEmptyNewFile) {
    fs::remove(paths.config);
    LogCapture log;
    expectRefused(save(kTriple, config::posixFileOps(), false));
    EXPECT_FALSE(fs::exists(paths.config));
    EXPECT_EQ(readFile(paths.backup), kBackup);
    EXPECT_TRUE(fs::exists(paths.newFile));
    EXPECT_EQ(fs::file_size(paths.newFile), 0u);
    ASSERT_FALSE(log.texts(QtWarningMsg).empty());
    EXPECT_NE(log.texts(QtWarningMsg)[0].find("No such file or directory"), std::string::npos);
}

TEST_F(RefusedSave, NewFileCannotBeCreated) {
    paths.newFile = dir.file("missing/XF86Config-4.new");
    expectRefused(save(kTriple, config::posixFileOps(), false));
    expectUntouched();
}

TEST_F(RefusedSave, BackupNameTakenByADirectory) {
    fs::remove(paths.backup);
    fs::create_directory(paths.backup);
    writeFile(paths.backup + "/keep", "x");
    expectRefused(save(kTriple, config::posixFileOps(), false));
    EXPECT_EQ(readFile(paths.config), kConfig);
    EXPECT_EQ(readFile(paths.backup + "/keep"), "x");
    EXPECT_FALSE(fs::exists(paths.newFile));
}

TEST_F(RefusedSave, ReadErrorRemovesTheNewFile) {
    // Reading a directory as a file opens, then fails on the first read.
    paths.config = dir.file("a-directory");
    fs::create_directory(paths.config);
    LogCapture log;
    expectRefused(save(kTriple, config::posixFileOps(), false));
    EXPECT_TRUE(fs::is_directory(paths.config));
    EXPECT_EQ(readFile(paths.backup), kBackup);
    EXPECT_FALSE(fs::exists(paths.newFile));
    EXPECT_FALSE(log.texts(QtWarningMsg).empty());
}

// Swaps whose steps fail as a file system would make them fail.
int failWith(int error) {
    errno = error;
    return -1;
}
int linkUnsupported(const char *, const char *) {
    return failWith(EPERM);
}
int linkDenied(const char *, const char *) {
    return failWith(EACCES);
}
int renameOnlyToBackup(const char *from, const char *to) {
    const std::string target = to;
    if (target.size() >= 7 && target.compare(target.size() - 7, 7, ".Backup") == 0)
        return ::rename(from, to);
    if (std::string(from).find(".Backup") != std::string::npos)
        return ::rename(from, to);
    return failWith(EIO);
}
int renameNever(const char *, const char *) {
    return failWith(EIO);
}

TEST_F(RefusedSave, WithoutHardLinksTheRenamesDoTheSwap) {
    save(kTriple, {::unlink, linkUnsupported, ::rename});
    EXPECT_EQ(readFile(paths.config), "S\n VertRefresh 60\n" + kGammaLine + "End\n");
    EXPECT_EQ(readFile(paths.backup), kConfig);
    EXPECT_FALSE(fs::exists(paths.newFile));
}

TEST_F(RefusedSave, WithoutHardLinksAFailedMoveIntoPlaceIsUndone) {
    expectRefused(save(kTriple, {::unlink, linkUnsupported, renameOnlyToBackup}, false));
    EXPECT_EQ(readFile(paths.config), kConfig);
    EXPECT_FALSE(fs::exists(paths.newFile));
}

TEST_F(RefusedSave, DeniedLinkStopsTheSave) {
    expectRefused(save(kTriple, {::unlink, linkDenied, ::rename}, false));
    EXPECT_EQ(readFile(paths.config), kConfig);
    EXPECT_FALSE(fs::exists(paths.newFile));
}

TEST_F(RefusedSave, FailedMoveIntoPlaceKeepsTheConfiguration) {
    expectRefused(save(kTriple, {::unlink, ::link, renameNever}, false));
    EXPECT_EQ(readFile(paths.config), kConfig);
    EXPECT_FALSE(fs::exists(paths.newFile));
}

// A full disk: a tiny tmpfs, mounted in a private mount namespace of a child process.
enum ChildResult { kPassed = 0, kFailed = 1, kNoNamespace = 77 };

bool enterPrivateMountNamespace() {
    if (unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        writeFile("/proc/self/setgroups", "deny");
        writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
        writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    return mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

ChildResult saveOnAFullDisk(const std::string &mountPoint) {
    if (!enterPrivateMountNamespace() ||
        mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=32k") != 0)
        return kNoNamespace;
    const config::ConfigPaths paths = config::pathsFor(mountPoint + "/XF86Config-4");
    const std::string original = " VertRefresh 60\n" + std::string(20000, '#') + "\n";
    writeFile(paths.config, original);
    writeFile(paths.backup, "old backup\n");
    const bool saved = config::saveGamma(paths, kTriple);
    const bool untouched = readFile(paths.config) == original &&
                           readFile(paths.backup) == "old backup\n" && !fs::exists(paths.newFile);
    return !saved && untouched ? kPassed : kFailed;
}

TEST_F(RefusedSave, FullDiskRemovesTheNewFile) {
    const std::string mountPoint = dir.file("small");
    fs::create_directory(mountPoint);
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(saveOnAFullDisk(mountPoint));
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNoNamespace)
        GTEST_SKIP()
            << "no private mount namespace can be made here (needs root or user namespaces)";
    EXPECT_EQ(WEXITSTATUS(status), kPassed);
}

} // namespace
