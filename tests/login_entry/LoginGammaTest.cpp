// SPDX-License-Identifier: MIT
// The login entry for all displays and for single outputs: what it runs, what a later change
// reads back from it, and that a desktop's own launcher runs it as meant.
#include "login_entry/LoginEntry.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>

namespace fs = std::filesystem;
using login_entry::LoginGamma;

namespace {

std::string execOf(const std::string &text) {
    const std::size_t at = text.find("\nExec=") + 6;
    return text.substr(at, text.find('\n', at) - at);
}

// The entry runs the keeper, by the program's full path where it has one, quoted as a desktop
// entry's Exec key quotes it; the values stand in keys of their own.
TEST(LoginGamma, RunsTheKeeperAndKeepsTheValuesInKeysOfTheirOwn) {
    LoginGamma kept;
    kept.keep("DUMMY1", {1.3f, 0.9f, 0.7f});
    kept.keep("", {1.1f, 1.1f, 1.1f});
    kept.keep("HDMI-A-1", {2.0f, 2.0f, 2.0f});
    const std::string text = login_entry::loginEntryText(kept);
    EXPECT_EQ(execOf(text), "gammatune --keep");
    EXPECT_NE(text.find("\nX-Gammatune-AllDisplays=1.100 1.100 1.100\n"), std::string::npos);
    EXPECT_NE(text.find("\nX-Gammatune-Outputs=DUMMY1 1.300 0.900 0.700 HDMI-A-1 2.000 2.000 "
                        "2.000\n"),
              std::string::npos);
    struct Case {
        const char *program, *exec;
    } const cases[] = {
        {"/usr/bin/gammatune", "/usr/bin/gammatune --keep"},
        {"/home/ann/my tools/gammatune", "\"/home/ann/my tools/gammatune\" --keep"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(execOf(login_entry::loginEntryText(kept, c.program)), c.exec) << c.program;
}

// An entry an earlier version wrote, which ran xgamma and xrandr itself, is read as it was.
TEST(LoginGamma, ReadsTheEntryOfAnEarlierVersion) {
    const LoginGamma earlier = login_entry::readLoginGamma(
        "[Desktop Entry]\nExec=sh -c \"xgamma -rgamma 1.100 -ggamma 1.200 -bgamma 1.300; "
        "xrandr --output 'DUMMY1' --gamma 1.300:0.900:0.700\"\n"
        "X-Gammatune-Outputs=DUMMY1 1.300 0.900 0.700\n");
    ASSERT_TRUE(earlier.allDisplays);
    EXPECT_FLOAT_EQ(earlier.allDisplays->green, 1.2f);
    ASSERT_TRUE(earlier.valuesFor("DUMMY1"));
    EXPECT_FLOAT_EQ(earlier.valuesFor("DUMMY1")->blue, 0.7f);
    const LoginGamma alone = login_entry::readLoginGamma(
        "[Desktop Entry]\nExec=xgamma -rgamma 1.310 -ggamma 0.900 -bgamma 0.680\n");
    ASSERT_TRUE(alone.allDisplays);
    EXPECT_FLOAT_EQ(alone.allDisplays->blue, 0.68f);
}

// Each change reads what the entry kept and changes one target alone.
TEST(LoginGamma, AChangeForOneTargetKeepsTheOthers) {
    LoginGamma kept;
    kept.keep("DUMMY1", {1.3f, 0.9f, 0.7f});
    kept.keep("", {1.1f, 1.2f, 1.3f});
    LoginGamma read = login_entry::readLoginGamma(login_entry::loginEntryText(kept));
    ASSERT_TRUE(read.valuesFor(""));
    EXPECT_FLOAT_EQ(read.valuesFor("")->green, 1.2f);
    ASSERT_TRUE(read.valuesFor("DUMMY1"));
    EXPECT_FLOAT_EQ(read.valuesFor("DUMMY1")->blue, 0.7f);
    EXPECT_FALSE(read.valuesFor("DUMMY0"));

    read.keep("DUMMY1", {2.0f, 2.0f, 2.0f});
    read.keep("DUMMY0", {0.5f, 0.5f, 0.5f});
    read = login_entry::readLoginGamma(login_entry::loginEntryText(read));
    EXPECT_FLOAT_EQ(read.valuesFor("DUMMY1")->red, 2.0f);
    EXPECT_FLOAT_EQ(read.valuesFor("DUMMY0")->red, 0.5f);
    EXPECT_FLOAT_EQ(read.valuesFor("")->red, 1.1f);

    read.drop("");
    read.drop("DUMMY1");
    read = login_entry::readLoginGamma(login_entry::loginEntryText(read));
    EXPECT_FALSE(read.valuesFor(""));
    EXPECT_FALSE(read.valuesFor("DUMMY1"));
    EXPECT_FLOAT_EQ(read.valuesFor("DUMMY0")->green, 0.5f);
    read.drop("DUMMY0");
    EXPECT_TRUE(read.empty());
}

TEST(LoginGamma, ReadsTodaysEntryAndNothingFromAnother) {
    const LoginGamma today =
        login_entry::readLoginGamma(login_entry::loginEntryText({1.31f, 0.9f, 0.68f}));
    ASSERT_TRUE(today.allDisplays);
    EXPECT_FLOAT_EQ(today.allDisplays->blue, 0.68f);
    EXPECT_TRUE(today.outputs.empty());
    EXPECT_TRUE(login_entry::readLoginGamma("[Desktop Entry]\nExec=redshift -O 4500\n").empty());
    EXPECT_TRUE(login_entry::readLoginGamma("").empty());
    EXPECT_TRUE(login_entry::readLoginGamma("Exec=xgamma -rgamma 1.0 -ggamma\n").empty());
}

class LoginEntryForOutputs : public ::testing::Test {
protected:
    TempDir dir;
    login_entry::UserContext user{dir.file("autostart/org.gammatune.apply.desktop"), false, {}};
};

TEST_F(LoginEntryForOutputs, IsReadBackFromTheFile) {
    EXPECT_TRUE(login_entry::readLoginEntry(user).empty());
    LoginGamma kept;
    kept.keep("DUMMY1", {1.3f, 0.9f, 0.7f});
    ASSERT_EQ(login_entry::writeLoginEntry(user, kept).kind,
              login_entry::LoginOutcome::Kind::Written);
    EXPECT_FLOAT_EQ(login_entry::readLoginEntry(user).valuesFor("DUMMY1")->green, 0.9f);
    fs::remove(user.loginEntry);
    ASSERT_EQ(mkfifo(user.loginEntry.c_str(), 0644), 0);
    EXPECT_TRUE(login_entry::readLoginEntry(user).empty()) << "a FIFO is not waited on";
}

// GLib's launcher, as GNOME and other desktops start autostart entries, runs the entry's
// command: a stand-in keeper in a folder whose name holds what the desktop entry's quoting
// treats specially records the arguments it gets. Output names with such characters are read
// back unchanged.
TEST_F(LoginEntryForOutputs, ADesktopsLauncherRunsIt) {
    if (std::system(
            "/usr/bin/python3 -c 'import gi; gi.require_version(\"Gio\", \"2.0\")' 2>/dev/null") !=
        0)
        GTEST_SKIP() << "python3-gi is not installed";
    // (Not a "%": GLib looks for the program before it undoes the key's "%%", and would find
    // none.)
    const std::string folder = dir.file("odd $HOME `id` \\ \"dir\"");
    fs::create_directories(folder);
    const std::string program = folder + "/gammatune";
    writeFile(program, "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done >> '" +
                           dir.file("ran") + "'\necho >> '" + dir.file("ran") + "'\n");
    fs::permissions(program, fs::perms::owner_all);
    user.program = program;
    LoginGamma kept;
    kept.keep("", {1.1f, 1.2f, 1.3f});
    kept.keep("DP-1", {1.3f, 0.9f, 0.7f});
    kept.keep("odd$HOME`id`%u;x&y|z", {2.0f, 2.0f, 2.0f});
    ASSERT_EQ(login_entry::writeLoginEntry(user, kept).kind,
              login_entry::LoginOutcome::Kind::Written);
    writeFile(dir.file("launch.py"), R"(import os, sys, gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib
started = []
Gio.DesktopAppInfo.new_from_filename(sys.argv[1]).launch_uris_as_manager(
    [], None, GLib.SpawnFlags.SEARCH_PATH | GLib.SpawnFlags.DO_NOT_REAP_CHILD, None, None,
    lambda info, pid, data: started.append(pid), None)
sys.exit(0 if started and all(os.waitpid(pid, 0)[1] == 0 for pid in started) else 1)
)");
    const std::string launch =
        "/usr/bin/python3 '" + dir.file("launch.py") + "' '" + user.loginEntry + "'";
    ASSERT_EQ(std::system(launch.c_str()), 0);
    EXPECT_EQ(readFile(dir.file("ran")), "[--keep]\n");
    const LoginGamma read = login_entry::readLoginEntry(user);
    ASSERT_TRUE(read.valuesFor("odd$HOME`id`%u;x&y|z"));
    EXPECT_FLOAT_EQ(read.valuesFor("odd$HOME`id`%u;x&y|z")->red, 2.0f);
    EXPECT_FLOAT_EQ(read.valuesFor("")->blue, 1.3f);
    if (std::system("command -v desktop-file-validate >/dev/null") == 0) {
        EXPECT_EQ(std::system(("desktop-file-validate '" + user.loginEntry + "'").c_str()), 0);
    }
}
} // namespace
