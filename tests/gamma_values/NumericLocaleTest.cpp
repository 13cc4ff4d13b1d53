// SPDX-License-Identifier: MIT
// The program runs in the user's locale; xgamma and the server configuration read numbers with
// a full stop only. These tests run in a locale whose decimal separator is a comma.
#include "config_save/ServerSave.h"
#include "gamma_control/GammaCommand.h"
#include "gamma_control/GammaQuery.h"
#include "login_entry/LoginEntry.h"
#include "support/Configurations.h"
#include "support/TempDir.h"
#include "support/SaveGamma.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

namespace {

// Formats and reads gamma numbers while the process runs in a locale with a decimal comma, and
// checks that the command, the reply, the configuration line and the login entry keep the full
// stop. The locale is generated once into a temporary folder that the tests share. Before each
// test SetUp loads it from there and proves the comma is in force, and TearDown goes back to the C
// locale. Where it cannot be built or loaded, the tests are skipped.
class CommaLocale : public ::testing::Test {
protected:
    // Building the locale takes seconds, so it is built once for all the tests here.
    static void SetUpTestSuite() {
        locales = new TempDir;
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + locales->file("de_DE.UTF-8") + "' >/dev/null 2>&1";
        // A failed build is only remembered here; SetUp turns it into a skip.
        built = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite() {
        delete locales;
        locales = nullptr;
    }

    void SetUp() override {
        if (!built)
            GTEST_SKIP() << "localedef cannot build de_DE.UTF-8 (Debian package locales)";
        // The C library looks for locales in LOCPATH, so this must be set before setlocale looks
        // the name up.
        setenv("LOCPATH", locales->path().c_str(), 1);
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "the generated de_DE.UTF-8 locale does not load";
        char probe[16];
        std::snprintf(probe, sizeof probe, "%0.3f", 1.2);
        // Without this probe a locale that loads but keeps the full stop would let the tests below
        // pass while proving nothing.
        ASSERT_STREQ(probe, "1,200") << "the locale must use a decimal comma for this test";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    static inline TempDir *locales = nullptr;
    static inline bool built = false;
};

TEST_F(CommaLocale, SetCommandUsesAFullStop) {
    char command[gamma_control::kCommandBufferSize];
    gamma_control::formatSetCommand(gamma_control::GammaTarget::Red, 1.2, command);
    EXPECT_STREQ(command, "xgamma -rgamma 1.200");
}

TEST_F(CommaLocale, ReplyIsReadWithAFullStop) {
    const gamma_values::GammaTriple triple =
        gamma_control::scanGammaTriple("  1.300   0.900   0.700 ");
    // A parser that followed the locale would stop at the full stop and read 1.300 as 1.
    EXPECT_EQ(triple.red, 1.3f);
    EXPECT_EQ(triple.green, 0.9f);
    EXPECT_EQ(triple.blue, 0.7f);
}

TEST_F(CommaLocale, GammaLineUsesAFullStop) {
    TempDir dir;
    const config_save::ConfigPaths paths = config_save::pathsFor(dir.file("XF86Config-4"));
    writeFile(paths.config, monitorUsed(" VertRefresh 60\n"));
    ASSERT_TRUE(saveGamma(paths, {1.2f, 1.0f, 0.85f}).saved());
    EXPECT_EQ(readFile(paths.config),
              monitorUsed(" VertRefresh 60\n\tGamma\t\t1.200 1.000 0.850\n"));
}

TEST_F(CommaLocale, LoginEntryUsesAFullStop) {
    EXPECT_NE(login_entry::loginEntryText({1.2f, 1.05f, 0.85f})
                  .find("\nX-Gammatune-AllDisplays=1.200 1.050 0.850\n"),
              std::string::npos);
}

} // namespace
