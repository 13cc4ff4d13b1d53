// SPDX-License-Identifier: MIT
// A signal that asks a save to end (a terminal's Ctrl+C or hang-up, a kill) at any moment ends
// it with an outcome that tells what happened, no new file left behind, and the configuration
// whole: the previous one where it came before the swap, the new one after it.
#include "config_save/SaveOutcomeLine.h"
#include "models/TokenModel.h"
#include "support/SaveProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

namespace {

struct SignalCase {
    const char *moment;
    int signal;
    bool replaced;      // the new configuration is in place, the previous one the backup
    bool large = false; // so large that the save copies it while reading it
};

void PrintTo(const SignalCase &c, std::ostream *os) {
    *os << c.moment << " " << sigabbrev_np(c.signal) << (c.large ? " large" : "");
}

std::string configuration(bool large) {
    std::string text =
        "Section \"Monitor\"\n\tIdentifier \"mon\"\n\tVertRefresh 50 - 90\nEndSection\n"
        "Section \"Screen\"\n\tIdentifier \"s\"\n\tMonitor \"mon\"\nEndSection\n";
    while (large && text.size() < 9u << 20)
        text += "# padding line that stands for a long hand-written configuration file\n";
    return text;
}

class SignalledSave : public ::testing::TestWithParam<SignalCase> {};

TEST_P(SignalledSave, TellsWhatItDidAndLeavesAWholeConfiguration) {
    const SignalCase &c = GetParam();
    TempDir dir;
    const std::string config = dir.file("XF86Config-4"), output = dir.file("output");
    const std::string before = configuration(c.large);
    writeFile(config, before);
    writeFile(config + ".Backup", "the backup before");
    const int status =
        waitFor(startSave({"--signal-at", c.moment, std::to_string(c.signal), config}, output));

    ASSERT_TRUE(WIFEXITED(status)) << "the save was ended by a signal";
    const std::string line = readFile(output);
    const std::optional<config_save::SaveOutcome> outcome =
        config_save::parseOutcomeLine(line.substr(0, line.find('\n')));
    ASSERT_TRUE(outcome) << "no outcome line: " << line;
    EXPECT_EQ(WEXITSTATUS(status), config_save::helperStatusOf(*outcome));
    EXPECT_EQ(outcome->saved(), c.replaced) << line;
    if (c.replaced) {
        EXPECT_TRUE(readFile(config) == *model::rewrite(before, {1.25f, 0.9f, 2.0f}));
        EXPECT_TRUE(readFile(config + ".Backup") == before);
    } else {
        EXPECT_EQ(outcome->step, config_save::SaveStep::Interrupted);
        EXPECT_EQ(outcome->error, c.signal);
        EXPECT_TRUE(readFile(config) == before);
        EXPECT_EQ(readFile(config + ".Backup"), "the backup before");
    }
    for (const auto &entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find("Quillbrankmoorset"), std::string::npos)
            << entry.path() << " was left behind";
}

const SignalCase kSignals[] = {
    {"copying", SIGINT, false},
    {"copying", SIGTERM, false},
    {"swapped", SIGHUP, true},
    {"swapped", SIGTERM, true},
    {"backed-up", SIGQUIT, true},
    // A large file's copy made while reading ends with the save, its new file removed.
    {"opened", SIGINT, false, true},
    {"read", SIGTERM, false, true},
    {"copying", SIGHUP, false, true},
    {"swapped", SIGTERM, true, true},
};

INSTANTIATE_TEST_SUITE_P(Moments, SignalledSave, ::testing::ValuesIn(kSignals));

} // namespace
