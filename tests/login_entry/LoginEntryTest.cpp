// SPDX-License-Identifier: MIT
#include "login_entry/LoginEntry.h"
#include "support/PrivateMount.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/mount.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using Kind = login_entry::LoginOutcome::Kind;

namespace {

// Checks the autostart entry that keeps a gamma from one login to the next: its text, its path,
// and how it is written, replaced and removed. The file tests share a temporary home and a
// UserContext, which holds the entry's path, whether the user is root and the program to run, so a
// refusal to root is tried without being root. Writing and removing give an outcome whose kind is
// compared and which describe puts into words. This text is the whole entry expected for 1.2345,
// 1.05 and 0.85, compared byte for byte.
const std::string kEntry = "[Desktop Entry]\n"
                           "Type=Application\n"
                           "Name=Display Gamma\n"
                           "Comment=Keeps the display gamma chosen in Display Gamma, also for a "
                           "monitor plugged in later\n"
                           "Exec=gammatune --keep\n"
                           "NoDisplay=true\n"
                           "X-GNOME-Autostart-enabled=true\n"
                           "X-Gammatune-AllDisplays=1.235 1.050 0.850\n"
                           "X-Gammatune-Values=shown\n";

TEST(LoginEntryText, SetsTheThreeChannelsWithThreeDecimals) {
    // As a float 1.2345 lies slightly above that decimal, at about 1.23450005, so three decimals
    // give 1.235 and not 1.234.
    EXPECT_EQ(login_entry::loginEntryText({1.2345f, 1.05f, 0.85f}), kEntry);
}

// A null pointer stands for an unset variable, kept apart from an empty one. The name becomes part
// of the test's name, where GoogleTest allows only letters, digits and underscores.
struct PathCase {
    const char *name;
    const char *configHome;
    const char *home;
    const char *expected;
};

class LoginEntryPath : public ::testing::TestWithParam<PathCase> {};

// The configuration folder counts only when it is an absolute path; unset, empty or relative, it
// gives way to .config in the home folder. With no home either, the path is empty, and a trailing
// slash never doubles.
TEST_P(LoginEntryPath, FollowsTheXdgRules) {
    EXPECT_EQ(login_entry::loginEntryPath(GetParam().configHome, GetParam().home),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginEntryPath,
    ::testing::Values(PathCase{"ConfigHomeSet", "/x/conf", "/home/u",
                               "/x/conf/autostart/org.gammatune.apply.desktop"},
                      PathCase{"ConfigHomeWithSlash", "/x/conf/", "/home/u",
                               "/x/conf/autostart/org.gammatune.apply.desktop"},
                      PathCase{"ConfigHomeUnset", nullptr, "/home/u",
                               "/home/u/.config/autostart/org.gammatune.apply.desktop"},
                      PathCase{"ConfigHomeEmpty", "", "/home/u",
                               "/home/u/.config/autostart/org.gammatune.apply.desktop"},
                      PathCase{"ConfigHomeRelative", "conf", "/home/u",
                               "/home/u/.config/autostart/org.gammatune.apply.desktop"},
                      PathCase{"NoHomeAtAll", "conf", nullptr, ""}),
    [](const auto &info) { return std::string(info.param.name); });

class LoginEntryFile : public ::testing::Test {
protected:
    // Members are built in the order they are declared, and each of these needs the one before it,
    // so the order must stay.
    TempDir dir;
    const std::string configHome = dir.file("home/.config");
    // The path is worked out from the configuration folder alone, with no home given. While no
    // program is set, Exec names plain gammatune, as in kEntry.
    login_entry::UserContext user{login_entry::loginEntryPath(configHome.c_str(), nullptr), false,
                                  {}};
};

TEST_F(LoginEntryFile, IsWrittenWithPrivateFoldersAndReplacedLater) {
    // The mask is fixed so that the 0644 expected of the entry does not depend on who runs the
    // tests. It would leave folders at 0755, so the 0700 checked below has to come from
    // writeLoginEntry itself.
    const mode_t previousMask = umask(022);
    const login_entry::LoginOutcome first =
        login_entry::writeLoginEntry(user, {1.2345f, 1.05f, 0.85f});
    umask(previousMask);
    EXPECT_EQ(first.kind, Kind::Written) << login_entry::describe(first);
    EXPECT_EQ(readFile(user.loginEntry), kEntry);
    EXPECT_EQ(fs::status(user.loginEntry).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    for (const std::string &folder : {dir.file("home"), configHome, configHome + "/autostart"})
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
    EXPECT_EQ(login_entry::loginEntryState(user), login_entry::LoginEntryState::Present);

    EXPECT_EQ(login_entry::writeLoginEntry(user, {1.0f, 1.0f, 1.0f}).kind, Kind::Written);
    EXPECT_NE(
        readFile(user.loginEntry).find("X-Gammatune-AllDisplays=1.000 1.000 1.000\n"),
        std::string::npos);
    // A temporary file left behind by either write would make this count two.
    EXPECT_EQ(
        std::distance(fs::directory_iterator(configHome + "/autostart"), fs::directory_iterator()),
        1)
        << "only the entry is left in the folder";
}

// An entry whose program is gone (written from a clone since removed) is told, with the path
// it names; one that runs a program found by name, or one that is there, is not.
TEST_F(LoginEntryFile, TellsAProgramThatIsGone) {
    const std::string there = dir.file("clone/build/gammatune"), mere = dir.file("notes.txt");
    fs::create_directories(dir.file("clone/build"));
    writeFile(there, "#!/bin/sh\n");
    fs::permissions(there, fs::perms::owner_all);
    writeFile(mere, "not a program\n");
    // The space in this path needs quotes in Exec. The unquoted cases cut the path at its first
    // space, which gives another path that does not exist.
    const std::string gone = dir.file("removed clone/build/gammatune");
    // Each case pairs the entry's lines with the path that should be told. A file that is there
    // but cannot be executed counts as missing; a hidden entry tells nothing even though its
    // program is gone, and neither does one without Exec.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"Exec=" + gone.substr(0, gone.find(' ')) + "/build/gammatune --keep",
         gone.substr(0, gone.find(' ')) + "/build/gammatune"},
        {"Exec=\"" + gone + "\" --keep", gone},
        {"Exec=" + there + " --keep", std::nullopt},
        {"Exec=" + mere + " --keep", mere},
        {"Exec=gammatune --keep", std::nullopt},
        {"Exec=" + gone.substr(0, gone.find(' ')) + "/gammatune --keep\nHidden=true", std::nullopt},
        {"Name=no Exec at all", std::nullopt},
    };
    fs::create_directories(configHome + "/autostart");
    for (const auto &[lines, missing] : cases) {
        writeFile(user.loginEntry, "[Desktop Entry]\nType=Application\n" + lines +
                                       "\nX-Gammatune-AllDisplays=1.200 1.000 1.000\n");
        EXPECT_EQ(login_entry::missingProgram(user), missing) << lines;
    }
    fs::remove(user.loginEntry);
    EXPECT_EQ(login_entry::missingProgram(user), std::nullopt) << "no entry";

    // Writing the entry again runs this program.
    writeFile(user.loginEntry, "[Desktop Entry]\nExec=" + gone.substr(0, gone.find(' ')) +
                                   "/build/gammatune --keep\n");
    // The entry on disk still names the missing program; only writing it again with this path set
    // changes its Exec line.
    user.program = there;
    ASSERT_EQ(login_entry::writeLoginEntry(user, {1.2f, 1.0f, 1.0f}).kind, Kind::Written);
    EXPECT_EQ(login_entry::missingProgram(user), std::nullopt);
    EXPECT_NE(readFile(user.loginEntry).find("\nExec=" + there + " --keep\n"), std::string::npos);
}

TEST_F(LoginEntryFile, IsRemovedAndGoneCountsAsRemoved) {
    login_entry::writeLoginEntry(user, {1.2f, 1.0f, 1.0f});
    EXPECT_EQ(login_entry::removeLoginEntry(user).kind, Kind::Removed);
    EXPECT_FALSE(fs::exists(user.loginEntry));
    EXPECT_EQ(login_entry::loginEntryState(user), login_entry::LoginEntryState::Absent);
    // The second removal finds no file and still reports success, because the entry is gone as
    // asked.
    EXPECT_EQ(login_entry::removeLoginEntry(user).kind, Kind::Removed);
}

// Only a regular file counts as the entry, itself or where a link leads (as dotfile managers
// make them); a FIFO there, or where a link leads, is never waited on.
TEST_F(LoginEntryFile, OnlyARegularFileIsTheEntry) {
    fs::create_directories(fs::path(user.loginEntry).parent_path());
    // Opening a FIFO to read waits until something writes to it, so a state found by opening the
    // file would hang this test rather than fail it.
    ASSERT_EQ(mkfifo(user.loginEntry.c_str(), 0644), 0);
    EXPECT_EQ(login_entry::loginEntryState(user), login_entry::LoginEntryState::NotRegularFile);
    fs::remove(user.loginEntry);
    writeFile(dir.file("elsewhere.desktop"), "[Desktop Entry]\n");
    fs::create_symlink(dir.file("elsewhere.desktop"), user.loginEntry);
    EXPECT_EQ(login_entry::loginEntryState(user), login_entry::LoginEntryState::Present);
    // This removes the link and not the file it leads to.
    fs::remove(user.loginEntry);
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0644), 0);
    fs::create_symlink(dir.file("fifo"), user.loginEntry);
    EXPECT_EQ(login_entry::loginEntryState(user), login_entry::LoginEntryState::NotRegularFile);
    fs::remove(user.loginEntry);
    // A link that leads nowhere counts as no entry, not as a file of the wrong kind.
    fs::create_symlink(dir.file("nowhere"), user.loginEntry);
    EXPECT_EQ(login_entry::loginEntryState(user), login_entry::LoginEntryState::Absent);
}

TEST_F(LoginEntryFile, RootIsRefusedAndNothingIsWritten) {
    login_entry::writeLoginEntry(user, {1.2f, 1.0f, 1.0f});
    const std::string before = readFile(user.loginEntry);
    // The same path with the root flag set: both calls must be refused before they touch the
    // user's entry.
    const login_entry::UserContext root{user.loginEntry, true, {}};
    EXPECT_EQ(login_entry::writeLoginEntry(root, {2.0f, 2.0f, 2.0f}).kind, Kind::RefusedAsRoot);
    EXPECT_EQ(login_entry::removeLoginEntry(root).kind, Kind::RefusedAsRoot);
    EXPECT_EQ(readFile(user.loginEntry), before);

    // For a path whose folders do not exist yet, the refusal has to come before any folder is
    // made.
    const login_entry::UserContext freshRoot{dir.file("other/autostart/x.desktop"), true, {}};
    EXPECT_EQ(login_entry::writeLoginEntry(freshRoot, {2.0f, 2.0f, 2.0f}).kind,
              Kind::RefusedAsRoot);
    EXPECT_FALSE(fs::exists(dir.file("other")));
}

TEST_F(LoginEntryFile, FolderInTheWayIsReported) {
    fs::create_directories(configHome);
    // With a plain file in the folder's place, the message names that folder and the system's
    // reason, not the entry that could not be written.
    writeFile(configHome + "/autostart", "a file where the folder should be");
    const login_entry::LoginOutcome outcome =
        login_entry::writeLoginEntry(user, {1.2f, 1.0f, 1.0f});
    EXPECT_EQ(outcome.kind, Kind::Failed);
    EXPECT_EQ(login_entry::describe(outcome),
              "cannot create the folder " + configHome + "/autostart: Not a directory");
}

// A read-only folder, mounted so even root cannot write it: nothing changes, and why is told.
ChildResult writeIntoReadOnlyFolder(const std::string &folder,
                                    const login_entry::UserContext &user) {
    // The tmpfs covers the folder only inside the private mount namespace, so the real one is
    // untouched and nothing has to be unmounted. A refused mount counts as no namespace, which the
    // test turns into a skip.
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
        return kNoNamespace;
    // The folders and the earlier entry must be made before the remount, since nothing can be
    // written afterwards.
    fs::create_directories(fs::path(user.loginEntry).parent_path());
    writeFile(user.loginEntry, "the entry before\n");
    if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return kNoNamespace;
    const login_entry::LoginOutcome written =
        login_entry::writeLoginEntry(user, {1.2f, 1.0f, 1.0f});
    const login_entry::LoginOutcome removed = login_entry::removeLoginEntry(user);
    // The checks are folded into one value because this function answers with a single
    // ChildResult. Both calls must fail with the system's reason, and the entry must still hold
    // its earlier text.
    const bool told =
        written.kind == Kind::Failed &&
        login_entry::describe(written).find("Read-only file system") != std::string::npos &&
        removed.kind == Kind::Failed &&
        login_entry::describe(removed) ==
            "cannot remove " + user.loginEntry + ": Read-only file system";
    return told && readFile(user.loginEntry) == "the entry before\n" ? kChildPassed : kChildFailed;
}

TEST_F(LoginEntryFile, ReadOnlyFolderChangesNothing) {
    // The home folder has to exist first, as the place the tmpfs is mounted on.
    fs::create_directories(dir.file("home"));
    const ChildResult result =
        inPrivateMountNamespace([&] { return writeIntoReadOnlyFolder(dir.file("home"), user); });
    if (result == kNoNamespace)
        GTEST_SKIP() << "no private mount namespace can be made here";
    EXPECT_EQ(result, kChildPassed);
}

} // namespace
