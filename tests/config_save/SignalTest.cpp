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
    bool replaced; // the new configuration is in place, the previous one the backup
};

void PrintTo(const SignalCase &c, std::ostream *os) {
    *os << c.moment << " " << sigabbrev_np(c.signal);
}

class SignalledSave : public ::testing::TestWithParam<SignalCase> {};

TEST_P(SignalledSave, TellsWhatItDidAndLeavesAWholeConfiguration) {
    const SignalCase &c = GetParam();
    TempDir dir;
    const std::string config = dir.file("XF86Config-4"), output = dir.file("output");
    const std::string before = "Section \"Monitor\"\n\tIdentifier \"mon\"\n\tVertRefresh 50 - "
                               "90\nEndSection\nSection \"Screen\"\n\tIdentifier \"s\"\n\tMonitor "
                               "\"mon\"\nEndSection\n";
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
        EXPECT_EQ(readFile(config), *model::rewrite(before, {1.25f, 0.9f, 2.0f}));
        EXPECT_EQ(readFile(config + ".Backup"), before);
    } else {
        EXPECT_EQ(outcome->step, config_save::SaveStep::Interrupted);
        EXPECT_EQ(outcome->error, c.signal);
        EXPECT_EQ(readFile(config), before);
        EXPECT_EQ(readFile(config + ".Backup"), "the backup before");
    }
    for (const auto &entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find("Quillbrankmoorset"), std::string::npos)
            << entry.path() << " was left behind";
}

const SignalCase kSignals[] = {
    {"copying", SIGINT, false}, {"copying", SIGTERM, false},  {"swapped", SIGHUP, true},
    {"swapped", SIGTERM, true}, {"backed-up", SIGQUIT, true},
};

INSTANTIATE_TEST_SUITE_P(Moments, SignalledSave, ::testing::ValuesIn(kSignals));

} // namespace
