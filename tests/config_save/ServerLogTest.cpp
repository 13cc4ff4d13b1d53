// SPDX-License-Identifier: MIT
// What the running X server's log says it read, and which log is the running server's.
#include "config_save/ServerLog.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace {

// Writes short logs into temporary folders and checks which files readServerLog finds named in
// them, which log newestServerLog picks for a display, and which display names displayNumber takes
// as local. The sample log names two main files and two kinds of folder, so taking the wrong line
// gives a wrong path.
const std::string kLogStart =
    "[    45.123] (==) Log file: \"/var/log/Xorg.0.log\", Time: Sat Dec 19 09:05:30 2026\n"
    "[    45.124] (++) Using config file: \"/etc/X11/XF86Config-4\"\n"
    "[    45.124] (==) Using config directory: \"/etc/X11/xorg.conf.d\"\n"
    "[    45.124] (==) Using system config directory \"/usr/share/X11/xorg.conf.d\"\n"
    "[    45.125] (==) Using config file: \"/late/and/unrelated\"\n";

TEST(ServerLog, NamesTheFilesTheServerRead) {
    TempDir dir;
    writeFile(dir.file("Xorg.0.log"), kLogStart);
    const auto log = config_save::readServerLog(dir.file("Xorg.0.log"));
    ASSERT_TRUE(log);
    // The last line of the sample names another main file; the first one named stands.
    EXPECT_EQ(log->mainFile, "/etc/X11/XF86Config-4");
    EXPECT_EQ(log->folder, "/etc/X11/xorg.conf.d");

    // A server without a main file names the folders alone; a log naming nothing is none.
    writeFile(dir.file("Xorg.1.log"), "(==) Using system config directory \"/usr/share/X11/x\"\n");
    // This line has no time stamp in front, and it still counts.
    const auto folderOnly = config_save::readServerLog(dir.file("Xorg.1.log"));
    ASSERT_TRUE(folderOnly);
    EXPECT_FALSE(folderOnly->mainFile);
    writeFile(dir.file("Xorg.4.log"), "[ 1.0] X.Org X Server 1.21.1.7\n");
    EXPECT_FALSE(config_save::readServerLog(dir.file("Xorg.4.log")));
    EXPECT_FALSE(config_save::readServerLog(dir.file("missing.log")));
}

TEST(ServerLog, IsTheNewestOfTheDisplaysNumber) {
    TempDir system, user;
    writeFile(system.file("Xorg.2.log"), kLogStart);
    writeFile(user.file("Xorg.2.log"), "(==) Using config directory: \"/etc/X11/xorg.conf.d\"\n");
    writeFile(user.file("Xorg.3.log"), kLogStart);
    // Dates the system's log 1000 seconds after the epoch, so the user's log is newer although its
    // folder comes second in the list.
    const struct timespec old[2] = {{1000, 0}, {1000, 0}};
    utimensat(AT_FDCWD, system.file("Xorg.2.log").c_str(), old, 0);
    const auto log = config_save::newestServerLog({system.path(), user.path()}, 2);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->path, user.file("Xorg.2.log"));
    // The older log names a main file, so its absence shows that the contents came from the newer
    // one too.
    EXPECT_FALSE(log->mainFile);
    EXPECT_FALSE(config_save::newestServerLog({system.path(), user.path()}, 7));
}

// The screen after the dot is dropped, so :12.1 gives 12. The number has to be whole: :1x gives
// nothing rather than 1.
TEST(ServerLog, DisplayNumberOfThisMachinesDisplaysOnly) {
    const std::pair<const char *, std::optional<unsigned>> cases[] = {
        {":0", 0u},
        {":12.1", 12u},
        {"unix:3", 3u},
        {"localhost:4.0", 4u},
        {"", std::nullopt},
        {"host:0", std::nullopt},
        {":", std::nullopt},
        {":x", std::nullopt},
        {":1x", std::nullopt},
        {"/tmp/launch-X/org.xquartz:0", std::nullopt},
    };
    for (const auto &[display, number] : cases)
        EXPECT_EQ(config_save::displayNumber(display), number) << display;
}

// The server's log names every output of its first screen, on or off, with the section it
// takes; those of another screen and names a save cannot take are left out.
TEST(ServerLog, NamesTheOutputsOfTheFirstScreen) {
    TempDir dir;
    const std::string log = dir.file("Xorg.0.log");
    writeFile(log, "[    1.2] (II) DUMMY(0): Output DUMMY0 connected\n"
                   "[    1.2] (II) DUMMY(0): Output DUMMY0 has no monitor section\n"
                   "[    1.2] (II) modeset(0): Output HDMI-1 using monitor section mon\n"
                   "[    1.2] (II) DUMMY(0): Output DUMMY0 has no monitor section\n"
                   "[    1.2] (II) DUMMY(1): Output DUMMY5 has no monitor section\n"
                   "[    1.2] (II) DUMMY(0): Output a\"b has no monitor section\n"
                   "[    1.2] (II) DUMMY(0): Output DUMMY2 has no monitor section, said nobody\n");
    EXPECT_EQ(config_save::loggedOutputs(log), (std::vector<std::string>{"DUMMY0", "HDMI-1"}));
    EXPECT_TRUE(config_save::loggedOutputs(dir.file("none.log")).empty());
}

// The X screen a display names, which a save is for: the first where it names none.
TEST(ServerLog, TheScreenOfADisplay) {
    const std::pair<std::string, std::optional<unsigned>> cases[] = {
        {":0", 0u},
        {":0.1", 1u},
        {"unix:3.2", 2u},
        {":12", 0u},
        {":1.", std::nullopt},
        {":1.x", std::nullopt},
        {":1.1x", std::nullopt},
        {"host:0.1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[display, screen] : cases)
        EXPECT_EQ(config_save::screenNumber(display), screen) << display;
}

} // namespace
