// SPDX-License-Identifier: MIT
// What the keeper keeps and when a monitor comes on: the login entry's values within what the X
// server takes, the entry's before the saved ones, and an output that gets a CRTC, a new mode or
// a new place coming on, one that stays as it was not.
#include "gamma_keeper/ComingOn.h"
#include "gamma_keeper/KeptGamma.h"

#include <gtest/gtest.h>

namespace {

output_gamma::OutputInfo output(const std::string &name, std::uint32_t crtc, std::uint32_t mode,
                                int x = 0) {
    output_gamma::OutputInfo info;
    info.name = name;
    info.crtc = crtc;
    info.mode = mode;
    info.x = x;
    info.width = 1024;
    info.height = 768;
    info.rampSize = 256;
    return info;
}

std::vector<std::string> names(const std::vector<output_gamma::OutputInfo> &outputs) {
    std::vector<std::string> found;
    for (const output_gamma::OutputInfo &info : outputs)
        found.push_back(info.name);
    return found;
}

TEST(ComingOn, AnOutputComesOnWhenItGetsACrtcAModeOrAPlace) {
    using Outputs = std::vector<output_gamma::OutputInfo>;
    struct Step {
        const char *what;
        Outputs on;
        std::vector<std::string> came;
    } const steps[] = {
        {"at start, as they are", {output("DUMMY0", 63, 1)}, {}},
        {"nothing changed", {output("DUMMY0", 63, 1)}, {}},
        {"DUMMY1 plugged in", {output("DUMMY0", 63, 1), output("DUMMY1", 64, 2, 1024)}, {"DUMMY1"}},
        {"its mode changed", {output("DUMMY0", 63, 1), output("DUMMY1", 64, 3, 1024)}, {"DUMMY1"}},
        {"DUMMY0 moved",
         {output("DUMMY0", 63, 1, 2048), output("DUMMY1", 64, 3, 1024)},
         {"DUMMY0"}},
        {"DUMMY1 off", {output("DUMMY0", 63, 1, 2048)}, {}},
        {"DUMMY1 on again, on another CRTC",
         {output("DUMMY0", 63, 1, 2048), output("DUMMY1", 65, 3, 1024)},
         {"DUMMY1"}},
    };
    gamma_keeper::ComingOn coming;
    for (const Step &step : steps)
        EXPECT_EQ(names(coming.look(step.on)), step.came) << step.what;
}

TEST(KeptGamma, TheEntrysValuesWithinTheServersRangeComeBeforeTheSavedOnes) {
    login_entry::LoginGamma entry;
    entry.keep("", {1.1f, 1.1f, 1.1f});
    entry.keep("DUMMY1", {1.2f, 1.0f, 1.0f});
    entry.keep("DUMMY2", {20.0f, 1.0f, 1.0f});
    entry.keep("DUMMY3", {0.05f, 1.0f, 1.0f});
    std::vector<std::string> refused;
    gamma_keeper::KeptGamma kept = gamma_keeper::keptByEntry(entry, refused);
    EXPECT_EQ(refused, (std::vector<std::string>{
                           "the login entry keeps 20.000 1.000 1.000 for DUMMY2, beyond what the "
                           "X server takes (0.100 to 10.000): it is not applied",
                           "the login entry keeps 0.050 1.000 1.000 for DUMMY3, beyond what the X "
                           "server takes (0.100 to 10.000): it is not applied"}));
    ASSERT_TRUE(kept.allDisplays);
    kept.saved["DUMMY1"] = {2.0f, 2.0f, 2.0f};
    kept.saved["DUMMY2"] = {1.5f, 1.5f, 1.5f};
    EXPECT_FLOAT_EQ(kept.forOutput("DUMMY1")->red, 1.2f) << "the entry's, not the saved one";
    EXPECT_FLOAT_EQ(kept.forOutput("DUMMY2")->red, 1.5f) << "the saved one, the entry's refused";
    EXPECT_FALSE(kept.forOutput("DUMMY0"));
    EXPECT_FALSE(kept.nothingForOutputs());

    login_entry::LoginGamma allDisplaysAlone;
    allDisplaysAlone.keep("", {1.1f, 1.1f, 1.1f});
    EXPECT_TRUE(gamma_keeper::keptByEntry(allDisplaysAlone, refused).nothingForOutputs());
}

} // namespace
