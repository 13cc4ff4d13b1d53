// SPDX-License-Identifier: MIT
// The plan of a save, on one configuration: the Gamma each section gets for every monitor to
// show what was asked, where the server gives one section to both layers, where two outputs
// share one, on another screen, and with the decimals each value takes.
#include "config_reader/ConfigScanner.h"
#include "config_reader/RewritePlan.h"
#include "config_save/SavePlan.h"
#include "config_save/SaveTarget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using config_save::GammaFor;
using config_save::SaveOutcome;
using config_save::SaveRequest;

// A Screen naming the Monitor section `monitor`, with a Device holding `options`, then
// `sections`.
std::string screenOn(const std::string &monitor, const std::string &options = "",
                     const std::string &sections = "") {
    return "Section \"Device\"\n\tIdentifier \"card\"\n\tDriver \"dummy\"\n" + options +
           "EndSection\nSection \"Screen\"\n\tIdentifier \"scr\"\n\tDevice \"card\"\n\tMonitor \"" +
           monitor + "\"\nEndSection\nSection \"Monitor\"\n\tIdentifier \"" + monitor +
           "\"\nEndSection\n" + sections;
}

// A layout of two X screens, each on a Device of its own: screen 0 on "m0" with `options` in
// its Device, screen 1 on `secondMonitor`.
std::string twoScreens(const std::string &options, const std::string &secondMonitor) {
    return "Section \"ServerLayout\"\n\tIdentifier \"L\"\n\tScreen 0 \"s0\"\n"
           "\tScreen 1 \"s1\" RightOf \"s0\"\nEndSection\n"
           "Section \"Device\"\n\tIdentifier \"d0\"\n\tDriver \"dummy\"\n" +
           options +
           "EndSection\nSection \"Device\"\n\tIdentifier \"d1\"\n\tDriver \"dummy\"\n"
           "EndSection\n"
           "Section \"Screen\"\n\tIdentifier \"s0\"\n\tDevice \"d0\"\n\tMonitor "
           "\"m0\"\nEndSection\n"
           "Section \"Screen\"\n\tIdentifier \"s1\"\n\tDevice \"d1\"\n\tMonitor \"" +
           secondMonitor +
           "\"\nEndSection\nSection \"Monitor\"\n\tIdentifier \"m0\"\nEndSection\n"
           "Section \"Monitor\"\n\tIdentifier \"m1\"\nEndSection\n"
           "Section \"Monitor\"\n\tIdentifier \"DUMMY0\"\nEndSection\n";
}

GammaFor gamma(const std::string &output, float value) {
    return {output, {value, value, value}};
}

struct PlanCase {
    const char *name;
    std::string config;
    SaveRequest request;
    // Each change as "IDENTIFIER: Gamma line", in order; or the refusal's kind.
    std::vector<std::string> changes;
    std::optional<SaveOutcome::Kind> refusal = std::nullopt;
};

void PrintTo(const PlanCase &one, std::ostream *out) {
    *out << one.name;
}

std::vector<std::string> changesOf(const config_save::SavePlan &plan) {
    std::vector<std::string> told;
    for (const config_save::SectionChange &change : plan.changes) {
        std::string line = config_reader::gammaLine(change.gamma.triple);
        line = line.substr(line.find_first_not_of('\t'));
        line.pop_back();
        told.push_back(change.identifier + ": " + line);
    }
    return told;
}

class SectionGammas : public ::testing::TestWithParam<PlanCase> {};

TEST_P(SectionGammas, GivesEachMonitorWhatWasAsked) {
    const PlanCase &one = GetParam();
    config_reader::ScanOptions options;
    options.outputOptions = true;
    const config_reader::ConfigIndex index =
        config_reader::scanConfiguration(one.config, 4096, options);
    const config_save::SavePlan plan =
        config_save::planSave(config_save::oneServerFile("xorg.conf"), {&index}, one.request);
    if (one.refusal) {
        ASSERT_TRUE(plan.refusal) << ::testing::PrintToString(changesOf(plan));
        EXPECT_EQ(plan.refusal->kind, *one.refusal) << config_save::describe(*plan.refusal);
        return;
    }
    ASSERT_FALSE(plan.refusal) << config_save::describe(*plan.refusal);
    EXPECT_EQ(changesOf(plan), one.changes);
}

const PlanCase kCases[] = {
    // The screen's section is also an output's, by its name: the monitor would show 1.21. Its
    // square root, with the decimals it takes, gives 1.100 on it; the other output gets a
    // section of its own for the rest.
    {"ScreenSectionNamedAfterAnOutput",
     screenOn("DUMMY1"),
     {{gamma("", 1.1f)}, {"DUMMY0", "DUMMY1"}, 0},
     {"DUMMY1: Gamma\t\t1.049 1.049 1.049", "DUMMY0: Gamma\t\t1.049 1.049 1.049"}},
    // By an option, with no output list: 1.095 and 1.096 both miss 1.200, and xgamma tells
    // the screen-wide layer to three decimals.
    {"ScreenSectionNamedByAnOption",
     screenOn("mon", "\tOption \"Monitor-DUMMY1\" \"mon\"\n"),
     {{gamma("", 1.2f)}, {}, 0},
     {"mon: Gamma\t\t1.0955 1.0955 1.0955"}},
    // All displays, the shared output off (not asked): it shows what All displays shows; the
    // output that is on gets its own over the root.
    {"SharedOutputOffAtTheSave",
     screenOn("DUMMY1"),
     {{gamma("", 1.1f), gamma("DUMMY0", 1.2f)}, {"DUMMY0", "DUMMY1"}, 0},
     {"DUMMY1: Gamma\t\t1.049 1.049 1.049", "DUMMY0: Gamma\t\t1.258 1.258 1.258"}},
    // The shared output asked to show 1.1 × 1.3: the root of 1.430 is the screen's; the other
    // output, at 1.100, gets its own below 1.
    {"SharedOutputAskedItsOwn",
     screenOn("DUMMY1"),
     {{gamma("", 1.1f), gamma("DUMMY1", 1.3f), gamma("DUMMY0", 1.0f)}, {"DUMMY0", "DUMMY1"}, 0},
     {"DUMMY1: Gamma\t\t1.196 1.196 1.196", "DUMMY0: Gamma\t\t0.920 0.920 0.920"}},
    // Two outputs on the screen's section asked to show different gammas: no Gamma gives both.
    {"TwoOutputsOnTheScreenSectionDiffer",
     screenOn("mon", "\tOption \"Monitor-DUMMY0\" \"mon\"\n\tOption \"Monitor-DUMMY1\" \"mon\"\n"),
     {{gamma("", 1.1f), gamma("DUMMY0", 1.0f), gamma("DUMMY1", 1.2f)}, {"DUMMY0", "DUMMY1"}, 0},
     {},
     SaveOutcome::Kind::NoSolution},
    {"TwoOutputsOnTheScreenSectionAgree",
     screenOn("mon", "\tOption \"Monitor-DUMMY0\" \"mon\"\n\tOption \"Monitor-DUMMY1\" \"mon\"\n"),
     {{gamma("", 1.1f), gamma("DUMMY0", 1.0f), gamma("DUMMY1", 1.0f)}, {"DUMMY0", "DUMMY1"}, 0},
     {"mon: Gamma\t\t1.049 1.049 1.049"}},
    // A section two outputs take, one of them off: All displays asks the same of both, so
    // nothing is refused, and a section without gamma needs nothing.
    {"SectionTwoOutputsTakeAskedTheSame",
     screenOn("mon", "\tOption \"Monitor-DUMMY0\" \"both\"\n\tOption \"Monitor-DUMMY3\" \"both\"\n",
              "Section \"Monitor\"\n\tIdentifier \"both\"\n\tGamma 1.3\nEndSection\n"),
     {{gamma("", 1.1f), gamma("DUMMY0", 1.3f)}, {"DUMMY0", "DUMMY3"}, 0},
     {"mon: Gamma\t\t1.100 1.100 1.100", "both: Gamma\t\t1.300 1.300 1.300"}},
    // The output that is off keeps its 1.3 from that section: another for the one on would
    // change it too.
    {"SectionTwoOutputsTakeAskedOtherwise",
     screenOn("mon", "\tOption \"Monitor-DUMMY0\" \"both\"\n\tOption \"Monitor-DUMMY3\" \"both\"\n",
              "Section \"Monitor\"\n\tIdentifier \"both\"\n\tGamma 1.3\nEndSection\n"),
     {{gamma("", 1.1f), gamma("DUMMY0", 1.0f)}, {"DUMMY0", "DUMMY3"}, 0},
     {},
     SaveOutcome::Kind::SharedWithOutput},
    // Three decimals cannot give 0.505 over 1.5: 0.337 shows 0.506.
    {"OwnTakesMoreDecimals",
     screenOn("mon"),
     {{gamma("", 1.5f), gamma("DUMMY1", 0.505f / 1.5f)}, {"DUMMY0", "DUMMY1"}, 0},
     {"mon: Gamma\t\t1.500 1.500 1.500", "DUMMY1: Gamma\t\t0.3367 0.3367 0.3367"}},
    // An output alone, under the screen's configured 1.3 (which xgamma holds as 1.2999).
    {"OutputAloneUnderTheConfiguredScreen",
     "Section \"Screen\"\n\tIdentifier \"scr\"\n\tMonitor \"mon\"\nEndSection\n"
     "Section \"Monitor\"\n\tIdentifier \"mon\"\n\tGamma 1.3\nEndSection\n",
     {{gamma("DUMMY1", 0.7f)}, {"DUMMY0", "DUMMY1"}, 0},
     {"DUMMY1: Gamma\t\t0.700 0.700 0.700"}},
    // The same output alone when its section is the screen's: the root for it, and the other
    // output keeps the 1.000 it shows with an own section over that root.
    {"OutputAloneOnTheScreenSection",
     screenOn("DUMMY1"),
     {{gamma("DUMMY1", 1.2f)}, {"DUMMY0", "DUMMY1"}, 0},
     {"DUMMY1: Gamma\t\t1.0955 1.0955 1.0955", "DUMMY0: Gamma\t\t0.913 0.913 0.913"}},
    // Two X screens of one driver: an output's section by its name is also taken by the output
    // of that name on the other screen; by an option of the first screen's Device it is not.
    {"OutputByNameOnTwoScreens",
     twoScreens("", "m1"),
     {{gamma("DUMMY0", 1.2f)}, {}, 0},
     {},
     SaveOutcome::Kind::ReachesOtherScreen},
    {"OutputByOptionOnTwoScreens",
     twoScreens("\tOption \"Monitor-DUMMY0\" \"own0\"\n", "m1"),
     {{gamma("DUMMY0", 1.2f)}, {}, 0},
     {"own0: Gamma\t\t1.200 1.200 1.200"}},
    {"ScreenSectionOfBothScreens",
     twoScreens("", "m0"),
     {{gamma("", 1.2f)}, {}, 0},
     {},
     SaveOutcome::Kind::ReachesOtherScreen},
    {"ScreenSectionOfTheFirstScreen",
     twoScreens("", "m1"),
     {{gamma("", 1.2f)}, {}, 0},
     {"m0: Gamma\t\t1.200 1.200 1.200"}},
    // Another X screen than the first: its sections are not told apart, so nothing is saved.
    {"AnotherScreen",
     screenOn("mon"),
     {{gamma("", 1.1f)}, {}, 1},
     {},
     SaveOutcome::Kind::OtherScreen},
};

INSTANTIATE_TEST_SUITE_P(Plans, SectionGammas, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

// The target names the first file its plan writes, each file once; a plan that writes none (a
// refusal) names XF86Config-4 on its route and the program's snippet on the others.
TEST(SaveTarget, NamesTheFirstFileItWrites) {
    config_save::ConfigPlaces places;
    places.xf86Config4 = "/etc/X11/XF86Config-4";
    places.ownSnippet = "/etc/X11/xorg.conf.d/90-gammatune.conf";
    places.lock = "/run/gammatune-save.lock";
    config_save::SavePlan plan;
    plan.files.route = config_save::SaveRoute::Snippets;
    for (const char *file : {"/etc/X11/xorg.conf.d/10-a.conf", "/etc/X11/xorg.conf.d/10-a.conf",
                             places.ownSnippet.c_str()})
        plan.changes.push_back({config_save::SectionChange::Kind::Gamma, {}, file, "m", "m"});
    const config_save::SaveTarget writing = config_save::saveTarget(places, plan, 0);
    EXPECT_EQ(writing.first.config, "/etc/X11/xorg.conf.d/10-a.conf");
    EXPECT_EQ(writing.first.lock, places.lock);
    EXPECT_EQ(writing.files(),
              (std::vector<std::string>{"/etc/X11/xorg.conf.d/10-a.conf", places.ownSnippet}));

    plan.changes.clear();
    plan.refusal = config_save::SaveOutcome{};
    plan.refusal->kind = SaveOutcome::Kind::OtherScreen;
    EXPECT_EQ(config_save::saveTarget(places, plan, 1).files(),
              std::vector<std::string>{places.ownSnippet});
    plan.files.route = config_save::SaveRoute::XF86Config4;
    const config_save::SaveTarget refused = config_save::saveTarget(places, plan, 1);
    EXPECT_EQ(refused.first.config, places.xf86Config4);
    EXPECT_EQ(refused.screen, 1u);
}

} // namespace
