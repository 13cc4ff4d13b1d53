// SPDX-License-Identifier: MIT
// Apply at login starts the keeper for this session: the program itself, by its full path,
// with --keep, left running on its own after the window.
#include "KeeperStart.h"
#include "support/TempDir.h"
#include "support/TestUser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace {

TEST(KeeperStart, RunsTheProgramItselfWithKeep) {
    TempDir dir;
    const std::string told = dir.file("told");
    // A stand-in for the program, which tells its arguments and whether its session is this
    // test's.
    writeFile(dir.file("gammatune"),
              "#!/bin/sh\n[ \"$(ps -o sid= -p $$)\" -eq " + std::to_string(getsid(0)) +
                  " ] || s=own\necho \"$* ${s:-shared}\" >'" + told + ".new'\n"
                  "mv '" + told + ".new' '" + told + "'\n");
    std::filesystem::permissions(dir.file("gammatune"), std::filesystem::perms::owner_all);
    login_entry::UserContext user = testUser(dir);
    user.program = dir.file("gammatune");
    shell::startKeeper(user);
    for (int i = 0; i < 100 && !std::filesystem::exists(told); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(readFile(told), "--keep own\n");

    std::filesystem::remove(told);
    user.root = true;
    shell::startKeeper(user);
    user.root = false;
    user.program.clear();
    shell::startKeeper(user);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(std::filesystem::exists(told)) << "root's, or a program of unknown path, started";
}

} // namespace
