// SPDX-License-Identifier: MIT
// Two instances saving the same configuration at once, as two windows on one machine may:
// their saves take turns, so the configuration is always one whole rewrite, the backup a whole
// earlier file of its own, and only a save that failed says so.
#include "models/TokenModel.h"
#include "support/SaveProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

const gamma_values::GammaTriple kFirst{1.1f, 1.2f, 1.3f};
const gamma_values::GammaTriple kSecond{0.7f, 0.8f, 0.9f};
// The same numbers as kFirst, as the arguments of the save process. The two must stay in step,
// because the file the process writes is compared with the model's rewrite for kFirst.
const std::vector<std::string> kFirstValues{"1.1", "1.2", "1.3"};
const std::vector<std::string> kSecondValues{"0.7", "0.8", "0.9"};
const std::string kMessagePrefix = "There was some problem with ";

// About 4 MB, so that one save lasts long enough for the other to overlap it and for a kill to
// land in its midst. The sections a save needs stand at the start; the rest is whole comment
// lines.
std::string largeConfiguration() {
    std::string text = "Section \"Monitor\"\n\tIdentifier \"mon\"\n\tVertRefresh 50 - 90\n"
                       "\tGamma 1.3 0.9 0.7\nEndSection\n"
                       "Section \"Screen\"\n\tIdentifier \"scr\"\n\tMonitor \"mon\"\nEndSection\n";
    while (text.size() < 4'000'000)
        text += "# a comment line of ordinary length, as hand-written configurations have\n";
    return text;
}

// Gives 0 where the path cannot be looked up.
ino_t inodeOf(const std::string &path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

class TwoSaves : public ::testing::Test {
protected:
    TwoSaves() {
        writeFile(config, original);
        // Both are rewrites of the original, yet they also stand for a save that began from the
        // other's result: each save replaces the same Gamma line, so the bytes must come out the
        // same.
        first = *model::rewrite(original, kFirst);
        second = *model::rewrite(original, kSecond);
    }

    std::vector<std::string> arguments(const std::vector<std::string> &values) const {
        std::vector<std::string> all{config};
        all.insert(all.end(), values.begin(), values.end());
        return all;
    }

    // Each finished save reports exactly when it failed.
    void expectHonestReport(int status, const std::string &output) {
        // Only a process that exited has an exit status. A failed ASSERT leaves just this helper,
        // not the test; the test's loop stops at its next HasFailure().
        ASSERT_TRUE(WIFEXITED(status));
        const std::string printed = readFile(output);
        if (WEXITSTATUS(status) == 0)
            EXPECT_EQ(printed, "") << "a save that succeeded reported a problem";
        else
            EXPECT_EQ(printed, kMessagePrefix + config + "\n") << "a failed save kept quiet";
    }

    // The printed output goes to a directory of its own, so it does not show up when the names
    // beside the configuration are checked. The members below are built in this order, each from
    // those above it.
    TempDir dir, outputs;
    const std::string config = dir.file("XF86Config-4");
    const std::string backup = config + ".Backup";
    const std::string original = largeConfiguration();
    std::string first, second;
};

TEST_F(TwoSaves, TakeTurns) {
    int bothSaved = 0;
    for (int round = 0; round < 60 && !HasFailure(); ++round) {
        writeFile(config, original);
        // Each round must make its own backup; one left from the round before would hide a save
        // that made none.
        fs::remove(backup);
        const std::string outA = outputs.file("a"), outB = outputs.file("b");
        // Both are started before either is waited for, so that they can overlap.
        const pid_t a = startSave(arguments(kFirstValues), outA);
        const pid_t b = startSave(arguments(kSecondValues), outB);
        const int statusA = waitFor(a), statusB = waitFor(b);
        expectHonestReport(statusA, outA);
        expectHonestReport(statusB, outB);

        const std::string now = readFile(config), kept = readFile(backup);
        EXPECT_TRUE(now == first || now == second) << "round " << round;
        // If both saves succeed, the backup is the result of the one that went first: first saved,
        // then second, leaves `first` here. It is the original if only one succeeded.
        EXPECT_TRUE(kept == original || kept == first || kept == second) << "round " << round;
        EXPECT_NE(kept, now) << "the backup is the configuration itself, round " << round;
        // Equal inodes would mean two names for one file, so that writing to the configuration in
        // place would change the backup too.
        EXPECT_NE(inodeOf(backup), inodeOf(config)) << "round " << round;
        // The exact set of names: a temporary file left behind fails the round, while the lock
        // file is expected to stay.
        EXPECT_EQ(
            namesIn(dir.path(), true),
            (std::set<std::string>{"XF86Config-4", "XF86Config-4.Backup", ".gammatune-save.lock"}));
        bothSaved += WEXITSTATUS(statusA) == 0 && WEXITSTATUS(statusB) == 0;
    }
    // A round may have a save that fails, if it says so, but 60 rounds without two successes would
    // mean that the saves do not wait.
    EXPECT_GT(bothSaved, 0) << "the second save should wait for the first, not fail";
}

TEST_F(TwoSaves, KillingEitherLeavesAWholeFile) {
    writeFile(config, original);
    // Times one undisturbed save, so that the kills below are spread over the save's real length
    // on this machine.
    const auto start = Clock::now();
    waitFor(startSave(arguments(kFirstValues), outputs.file("timing")));
    const auto oneSave = Clock::now() - start;

    // A fixed seed repeats the same shares and victims in each run.
    std::mt19937 random(20261218);
    for (int round = 0; round < 60 && !HasFailure(); ++round) {
        writeFile(config, original);
        const pid_t saves[2] = {startSave(arguments(kFirstValues), outputs.file("a")),
                                startSave(arguments(kSecondValues), outputs.file("b"))};
        // Two saves in turn take about twice as long as one, so a delay of up to 2.5 saves reaches
        // either of them at any stage, and sometimes after both are done. If one save takes 40 ms,
        // the kill comes within 100 ms.
        const double share = std::uniform_real_distribution<double>(0.0, 2.5)(random);
        std::this_thread::sleep_for(
            std::chrono::duration_cast<std::chrono::microseconds>(oneSave * share));
        // The victim may have ended already. It has not been waited for yet, so its process id is
        // still its own and the signal cannot reach another process.
        kill(saves[random() % 2], SIGKILL);
        waitFor(saves[0]);
        waitFor(saves[1]);
        // Read only after both processes are gone, so that the survivor's save is over.
        const std::string now = readFile(config);
        EXPECT_TRUE(now == original || now == first || now == second)
            << "round " << round << " left " << now.size() << " bytes that are no whole file";
    }
    // What a killed save left behind does not stop the next one.
    writeFile(config, original);
    EXPECT_EQ(WEXITSTATUS(waitFor(startSave(arguments(kFirstValues), outputs.file("a")))), 0);
    // The leftovers of 60 kills must not find their way into this save's result either.
    EXPECT_EQ(readFile(config), first);
}

} // namespace
