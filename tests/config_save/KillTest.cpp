// SPDX-License-Identifier: MIT
// A save killed at any moment leaves the configuration complete: byte for byte either the
// previous file or the whole new one.
#include "models/TokenModel.h"
#include "support/SaveProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

std::string largeConfiguration() {
    std::string text = "Section \"Monitor\"\n\tIdentifier \"mon\"\n\tGamma 1.0 1.0 1.0\n"
                       "\tVertRefresh 50 - 90\n\tGamma 1.3 0.9 0.7\nEndSection\n"
                       "Section \"Screen\"\n\tIdentifier \"scr\"\n\tMonitor \"mon\"\nEndSection\n";
    while (text.size() < 3'000'000)
        text += "# padding line that stands for a long hand-written configuration file\n";
    return text;
}

TEST(KilledSave, AlwaysLeavesACompleteConfiguration) {
    TempDir dir;
    const std::string config = dir.file("XF86Config-4");
    const std::string output = dir.file("output");
    const std::string before = largeConfiguration();
    const std::string after = *model::rewrite(before, {1.25f, 0.9f, 2.0f});
    ASSERT_EQ(model::rewrite(after, {1.25f, 0.9f, 2.0f}), after);

    writeFile(config, before);
    const auto start = Clock::now();
    ASSERT_EQ(waitFor(startSave({config}, output)), 0);
    const auto wholeSave = Clock::now() - start;
    ASSERT_EQ(readFile(config), after);

    int oldSeen = 0, newSeen = 0;
    // Starts a save of the previous file, kills it after the delay, and checks what is left.
    const auto killAfter = [&](std::chrono::duration<double, std::nano> delay) {
        writeFile(config, before);
        const pid_t save = startSave({config}, output);
        std::this_thread::sleep_for(delay);
        kill(save, SIGKILL);
        waitFor(save);
        const std::string now = readFile(config);
        EXPECT_TRUE(now == before || now == after)
            << "a kill after " << std::chrono::duration<double, std::milli>(delay).count()
            << " ms left " << now.size() << " bytes that are neither file";
        (now == before ? oldSeen : newSeen)++;
    };

    constexpr int kKills = 200;
    for (int i = 0; i < kKills && !HasFailure(); ++i)
        killAfter(wholeSave * 1.2 * i / kKills);
    // Under load a save can take longer than the one measured; stretch the last kills until
    // one comes after the swap, so the whole save is covered.
    for (int stretch = 2; newSeen == 0 && stretch <= 32 && !HasFailure(); stretch *= 2)
        killAfter(wholeSave * stretch);
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0) << "no kill came after a swap; the kills did not cover the save";

    // A killed save leaves its new file behind; the next save must not trip over it.
    writeFile(config, before);
    EXPECT_EQ(waitFor(startSave({config}, output)), 0);
    EXPECT_EQ(readFile(config), after);
    std::printf("kills leaving the previous file: %d, the new file: %d\n", oldSeen, newSeen);
}

} // namespace
