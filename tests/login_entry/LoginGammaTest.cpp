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

// Returns the command of the entry's Exec line. The text must hold a line before Exec, because the
// search needs the newline in front of it.
std::string execOf(const std::string &text) {
    // Six is the length of "\nExec=", so `at` lands on the first byte of the command.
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

// Today's entry keeps what the monitors show; one an earlier version wrote, without the mark
// that says so, kept the layers, which the keeper and the window turn into what they show.
TEST(LoginGamma, TellsAnEntryOfShownValuesFromOneOfLayers) {
    LoginGamma kept;
    kept.keep("", {1.15f, 1.1f, 1.1f});
    kept.keep("DUMMY1", {1.0f, 0.9f, 0.9f});
    const LoginGamma today = login_entry::readLoginGamma(login_entry::loginEntryText(kept));
    EXPECT_FALSE(today.layered);
    ASSERT_TRUE(today.valuesFor("DUMMY1"));
    EXPECT_FLOAT_EQ(today.valuesFor("DUMMY1")->green, 0.9f);
    const char *earlier[] = {
        "[Desktop Entry]\nExec=gammatune --keep\nX-Gammatune-AllDisplays=1.150 1.100 1.100\n"
        "X-Gammatune-Outputs=DUMMY1 0.870 0.818 0.818\n",
        "[Desktop Entry]\nExec=xgamma -rgamma 1.310 -ggamma 0.900 -bgamma 0.680\n",
    };
    for (const char *text : earlier)
        EXPECT_TRUE(login_entry::readLoginGamma(text).layered) << text;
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
    // ASSERT leaves the test here when nothing was read back, before the next line dereferences
    // the result.
    ASSERT_TRUE(read.valuesFor(""));
    EXPECT_FLOAT_EQ(read.valuesFor("")->green, 1.2f);
    ASSERT_TRUE(read.valuesFor("DUMMY1"));
    EXPECT_FLOAT_EQ(read.valuesFor("DUMMY1")->blue, 0.7f);
    // A name that was not kept gives no values, even though it differs from a kept one only in its
    // last character.
    EXPECT_FALSE(read.valuesFor("DUMMY0"));

    // Keeping a name again replaces its values, so red goes from 1.3 to 2.0, while a new name is
    // added beside the others.
    read.keep("DUMMY1", {2.0f, 2.0f, 2.0f});
    read.keep("DUMMY0", {0.5f, 0.5f, 0.5f});
    read = login_entry::readLoginGamma(login_entry::loginEntryText(read));
    EXPECT_FLOAT_EQ(read.valuesFor("DUMMY1")->red, 2.0f);
    EXPECT_FLOAT_EQ(read.valuesFor("DUMMY0")->red, 0.5f);
    EXPECT_FLOAT_EQ(read.valuesFor("")->red, 1.1f);

    // With these two gone only DUMMY0 is left, so the entry must also read back without any values
    // for all displays.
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
    // The command stops before the green number, so the red value that is there must not be kept
    // alone.
    EXPECT_TRUE(login_entry::readLoginGamma("Exec=xgamma -rgamma 1.0 -ggamma\n").empty());
}

// A bad value, a target given other than three values, or one named twice: the rest of the line
// is kept, and the problem says which one; an output named twice takes its last values, for the
// keeper and the window alike (both read it here).
TEST(LoginGamma, ABadValueLeavesOutItsTargetAloneAndNamesIt) {
    struct Case {
        const char *outputs;
        std::vector<std::pair<std::string, float>> kept; // each output and its red
        std::string problem;                             // in the one problem told, if any
    } const cases[] = {
        {"DUMMY1 1.5 1.0 DUMMY0 1.4 1 1", {{"DUMMY0", 1.4f}}, "DUMMY1 2 values where it takes three"},
        {"DUMMY1 1,5 1 1 DUMMY0 1.4 1 1", {{"DUMMY0", 1.4f}}, "DUMMY1 \"1,5\", which is not a number"},
        {"DUMMY1 nan 1 1 DUMMY0 1.4 1 1", {{"DUMMY0", 1.4f}}, "DUMMY1 \"nan\", which is not a number"},
        {"DUMMY1 1.2 1 1 inf DUMMY0 1.4 1 1", {{"DUMMY0", 1.4f}}, "DUMMY1 \"inf\""},
        {"DUMMY1 1.2 1 1 DUMMY0 1.4 1 1 DUMMY1 1.3 1 1", {{"DUMMY1", 1.3f}, {"DUMMY0", 1.4f}},
         "names DUMMY1 more than once: its last values, 1.300 1.000 1.000, are taken"},
        {"1.2 1 1 DUMMY0 1.4 1 1", {{"DUMMY0", 1.4f}}, "gives \"1.2\" where it names an output"},
        {"DUMMY1", {}, "DUMMY1 0 values"},
        {"  DUMMY1\t1.2 1 1 ", {{"DUMMY1", 1.2f}}, ""},
    };
    for (const Case &c : cases) {
        const login_entry::EntryText read = login_entry::readEntryText(
            std::string("[Desktop Entry]\nExec=gammatune --keep\nX-Gammatune-AllDisplays=1.1 1.1 "
                        "1.1\nX-Gammatune-Outputs=") +
            c.outputs + "\n");
        ASSERT_EQ(read.kept.outputs.size(), c.kept.size()) << c.outputs;
        for (std::size_t i = 0; i < c.kept.size(); ++i) {
            EXPECT_EQ(read.kept.outputs[i].first, c.kept[i].first) << c.outputs;
            EXPECT_FLOAT_EQ(read.kept.outputs[i].second.red, c.kept[i].second) << c.outputs;
        }
        EXPECT_FLOAT_EQ(read.kept.valuesFor("DUMMY1").value_or(gamma_values::GammaTriple{}).red,
                        c.kept.empty() || c.kept[0].first != "DUMMY1" ? 0.0f : c.kept[0].second)
            << c.outputs;
        ASSERT_TRUE(read.kept.allDisplays) << c.outputs << ": all displays are kept beside";
        if (c.problem.empty()) {
            EXPECT_TRUE(read.problems.empty()) << c.outputs;
            continue;
        }
        ASSERT_EQ(read.problems.size(), 1u) << c.outputs;
        EXPECT_NE(read.problems[0].find(c.problem), std::string::npos) << read.problems[0];
    }
    const login_entry::EntryText comma = login_entry::readEntryText(
        "[Desktop Entry]\nExec=gammatune --keep\nX-Gammatune-AllDisplays=1,1 1 1\n"
        "X-Gammatune-Outputs=DUMMY1 1.2 1 1\n");
    EXPECT_FALSE(comma.kept.allDisplays);
    EXPECT_TRUE(comma.kept.valuesFor("DUMMY1"));
    ASSERT_EQ(comma.problems.size(), 1u);
    EXPECT_EQ(comma.problems[0], "the login entry gives all displays \"1,1\", which is not a "
                                 "number in C notation such as 1.200: all displays is not applied");
}

// Hidden=true, as the XDG autostart rules read it: the desktop runs nothing of the entry.
TEST(LoginGamma, AHiddenEntryKeepsNothing) {
    const std::string entry = "[Desktop Entry]\nExec=gammatune --keep\n"
                              "X-Gammatune-Outputs=DUMMY1 1.2 1 1\n";
    const login_entry::EntryText hidden = login_entry::readEntryText(entry + "Hidden=true\n");
    EXPECT_TRUE(hidden.hidden);
    EXPECT_TRUE(hidden.kept.empty());
    const login_entry::EntryText shown = login_entry::readEntryText(entry + "Hidden=false\n");
    EXPECT_FALSE(shown.hidden);
    EXPECT_TRUE(shown.kept.valuesFor("DUMMY1"));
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
    EXPECT_EQ(login_entry::readEntry(user).kind, login_entry::EntryReading::Kind::NotRegularFile);
}

// What reading the entry finds, each told apart: a link to a regular file is followed (and
// written through, so that it stays), one that cannot be followed is unreadable with why, a
// hidden one keeps nothing.
TEST_F(LoginEntryForOutputs, EachReadingIsToldApart) {
    using Kind = login_entry::EntryReading::Kind;
    EXPECT_EQ(login_entry::readEntry(user).kind, Kind::Absent);
    fs::create_directories(fs::path(user.loginEntry).parent_path());
    writeFile(dir.file("dotfiles.desktop"),
              "[Desktop Entry]\nExec=gammatune --keep\nX-Gammatune-Outputs=DUMMY1 1.2 1 1\n");
    fs::create_symlink(dir.file("dotfiles.desktop"), user.loginEntry);
    login_entry::EntryReading reading = login_entry::readEntry(user);
    EXPECT_EQ(reading.kind, Kind::Read);
    EXPECT_TRUE(reading.kept.valuesFor("DUMMY1"));
    LoginGamma kept;
    kept.keep("DUMMY1", {1.3f, 1.0f, 1.0f});
    ASSERT_EQ(login_entry::writeLoginEntry(user, kept).kind,
              login_entry::LoginOutcome::Kind::Written);
    EXPECT_TRUE(fs::is_symlink(user.loginEntry)) << "the dotfile manager's link is replaced";
    EXPECT_FLOAT_EQ(login_entry::readLoginEntry(user).valuesFor("DUMMY1")->red, 1.3f);
    fs::remove(user.loginEntry);
    fs::create_symlink(user.loginEntry, user.loginEntry);
    reading = login_entry::readEntry(user);
    EXPECT_EQ(reading.kind, Kind::Unreadable);
    EXPECT_EQ(reading.error, ELOOP);
    fs::remove(user.loginEntry);
    writeFile(user.loginEntry, "[Desktop Entry]\nExec=gammatune --keep\nHidden=true\n"
                               "X-Gammatune-Outputs=DUMMY1 1.2 1 1\n");
    EXPECT_EQ(login_entry::readEntry(user).kind, Kind::Hidden);
    EXPECT_TRUE(login_entry::readLoginEntry(user).empty());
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
