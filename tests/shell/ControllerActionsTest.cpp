// SPDX-License-Identifier: MIT
#include "AppController.h"
#include "GammaSlider.h"
#include "gamma_control/GammaCommand.h"
#include "support/Configurations.h"
#include "support/LogCapture.h"
#include "support/StandInXgamma.h"

#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using Action = void (shell::AppController::*)(QObject *);
using Strings = std::vector<std::string>;

struct Sliders {
    float gamma, red, green, blue;
};

// One action with the slider values before and after it. The calls are the arguments that xgamma
// must receive, and the log holds the messages expected at info level, both in order.
struct ActionCase {
    const char *name;
    Action action;
    Sliders before;
    int missing; // index of the slider outlet left unconnected (0..3), or -1
    int dispatches;
    Strings calls;
    Strings log;
    Sliders after;
    std::vector<bool> moved; // whether each slider was set by the action
};

void PrintTo(const ActionCase &c, std::ostream *os) {
    *os << c.name;
}

class Actions : public ::testing::TestWithParam<ActionCase> {};

// The index i means the same slider throughout: 0 combined, 1 red, 2 green, 3 blue. The arrays,
// the outlets, c.missing and c.moved all depend on that order.
TEST_P(Actions, RunTheCommandLogItAndMoveOnlyTheirSliders) {
    const ActionCase &c = GetParam();
    StandInXgamma xgamma;
    shell::GammaSlider sliders[4];
    const float before[4] = {c.before.gamma, c.before.red, c.before.green, c.before.blue};
    // A QSignalSpy cannot be copied, so the vector holds pointers to them.
    std::vector<std::unique_ptr<QSignalSpy>> moves;
    for (int i = 0; i < 4; ++i) {
        // The starting value is set before the spy is attached; otherwise this change would count
        // as a move made by the action.
        sliders[i].setGammaValue(before[i]);
        moves.push_back(
            std::make_unique<QSignalSpy>(&sliders[i], &shell::GammaSlider::gammaChanged));
    }
    shell::AppController controller;
    // These are the addresses of the controller's own pointers, so that the loop below can connect
    // or clear them by index.
    shell::GammaSlider **outlets[4] = {&controller.gamma, &controller.rgamma, &controller.ggamma,
                                       &controller.bgamma};
    for (int i = 0; i < 4; ++i)
        *outlets[i] = i == c.missing ? nullptr : &sliders[i];

    // The capture starts after the setup, so it holds only what the action itself logs.
    LogCapture log;
    for (int i = 0; i < c.dispatches; ++i)
        (controller.*c.action)(nullptr);

    EXPECT_EQ(xgamma.calls(), c.calls);
    EXPECT_EQ(log.texts(QtInfoMsg), c.log);
    // The values are compared exactly, without a tolerance: the channels must take the slider's
    // float itself and not the three decimals sent to xgamma.
    const float after[4] = {c.after.gamma, c.after.red, c.after.green, c.after.blue};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sliders[i].gammaValue(), after[i]) << "slider " << i;
        EXPECT_EQ(moves[i]->count() > 0, c.moved[i]) << "slider " << i;
    }
}

const ActionCase kActions[] = {
    {"CombinedMovesTheChannels",
     &shell::AppController::run,
     {1.5f, 1.0f, 1.1f, 1.2f},
     -1,
     1,
     {"-gamma 1.500"},
     {"xgamma -gamma 1.500", "Setting gamma to 1.500"},
     {1.5f, 1.5f, 1.5f, 1.5f},
     {false, true, true, true}},
    {"RedAlone",
     &shell::AppController::runr,
     {1.5f, 0.8f, 1.1f, 1.2f},
     -1,
     1,
     {"-rgamma 0.800"},
     {"xgamma -rgamma 0.800", "Setting rgamma to 0.800"},
     {1.5f, 0.8f, 1.1f, 1.2f},
     {false, false, false, false}},
    {"GreenAlone",
     &shell::AppController::rung,
     {1.5f, 0.8f, 1.1f, 1.2f},
     -1,
     1,
     {"-ggamma 1.100"},
     {"xgamma -ggamma 1.100", "Setting ggamma to 1.100"},
     {1.5f, 0.8f, 1.1f, 1.2f},
     {false, false, false, false}},
    {"BlueAlone",
     &shell::AppController::runb,
     {1.5f, 0.8f, 1.1f, 1.2f},
     -1,
     1,
     {"-bgamma 1.200"},
     {"xgamma -bgamma 1.200", "Setting bgamma to 1.200"},
     {1.5f, 0.8f, 1.1f, 1.2f},
     {false, false, false, false}},
    {"RoundsTheTextButNotTheChannels",
     &shell::AppController::run,
     {1.2345f, 1.0f, 1.0f, 1.0f},
     -1,
     1,
     {"-gamma 1.235"},
     {"xgamma -gamma 1.235", "Setting gamma to 1.235"},
     {1.2345f, 1.2345f, 1.2345f, 1.2345f},
     {false, true, true, true}},
    {"CombinedOutletMissing",
     &shell::AppController::run,
     {1.5f, 1.1f, 1.2f, 1.3f},
     0,
     1,
     {"-gamma 0.000"},
     {"xgamma -gamma 0.000", "Setting gamma to 0.000"},
     {1.5f, 0.0f, 0.0f, 0.0f},
     {false, true, true, true}},
    {"CombinedWithGreenOutletMissing",
     &shell::AppController::run,
     {0.7f, 1.1f, 1.2f, 1.3f},
     2,
     1,
     {"-gamma 0.700"},
     {"xgamma -gamma 0.700", "Setting gamma to 0.700"},
     {0.7f, 0.7f, 1.2f, 0.7f},
     {false, true, false, true}},
    {"BlueOutletMissing",
     &shell::AppController::runb,
     {1.5f, 1.1f, 1.2f, 1.3f},
     3,
     1,
     {"-bgamma 0.000"},
     {"xgamma -bgamma 0.000", "Setting bgamma to 0.000"},
     {1.5f, 1.1f, 1.2f, 1.3f},
     {false, false, false, false}},
    {"SameValueTwiceRunsTwice",
     &shell::AppController::runr,
     {1.0f, 0.8f, 1.0f, 1.0f},
     -1,
     2,
     {"-rgamma 0.800", "-rgamma 0.800"},
     {"xgamma -rgamma 0.800", "Setting rgamma to 0.800", "xgamma -rgamma 0.800",
      "Setting rgamma to 0.800"},
     {1.0f, 0.8f, 1.0f, 1.0f},
     {false, false, false, false}},
};

INSTANTIATE_TEST_SUITE_P(Table, Actions, ::testing::ValuesIn(kActions),
                         [](const auto &info) { return std::string(info.param.name); });

// The action reads the slider from its outlet, whoever sent it: no sender, an unrelated button and
// the slider itself all give the same command.
TEST(ActionSender, IsIgnored) {
    StandInXgamma xgamma;
    shell::GammaSlider red;
    red.setGammaValue(0.8f);
    QPushButton other;
    shell::AppController controller;
    controller.rgamma = &red;
    controller.runr(nullptr);
    controller.runr(&other);
    controller.runr(&red);
    // Three equal entries, one for each dispatch above.
    EXPECT_EQ(xgamma.calls(), Strings(3, "-rgamma 0.800"));
}

TEST(ActionWithoutXgamma, StillLogsAndReturns) {
    StandInXgamma xgamma;
    TempDir empty;
    // The copy is needed because setenv may invalidate the pointer that getenv returned.
    const std::string savedPath = std::getenv("PATH");
    setenv("PATH", empty.path().c_str(), 1);
    shell::GammaSlider red;
    red.setGammaValue(1.25f);
    shell::AppController controller;
    controller.rgamma = &red;
    LogCapture log;
    controller.runr(nullptr);
    setenv("PATH", savedPath.c_str(), 1);
    // Both lines are logged although no command ran, so the log tells what was asked for and not
    // what succeeded.
    EXPECT_EQ(log.texts(QtInfoMsg), (Strings{"xgamma -rgamma 1.250", "Setting rgamma to 1.250"}));
    EXPECT_TRUE(xgamma.calls().empty());
}

// The largest negative float gives the longest text: 15 characters up to the number, a minus sign,
// 39 digits and 4 for the decimals make 59. The buffer therefore needs at least 60 with the
// terminating null.
TEST(SetCommand, LongestValueFitsWhole) {
    char command[gamma_control::kCommandBufferSize];
    gamma_control::formatSetCommand(gamma_control::GammaTarget::Red, -FLT_MAX, command);
    EXPECT_EQ(std::strlen(command), 59u);
    EXPECT_EQ(std::string(command), "xgamma -rgamma -340282346638528859811704183484516925440.000");
}

// The formatter does not reject such a value; an infinity reaches the command as "inf".
TEST(SetCommand, NonFiniteValuesGiveTheFormattersText) {
    char command[gamma_control::kCommandBufferSize];
    gamma_control::formatSetCommand(gamma_control::GammaTarget::Blue, double(INFINITY), command);
    EXPECT_EQ(std::string(command), "xgamma -bgamma inf");
}

} // namespace

namespace {

// The combined slider stands at 3.0 so that its value would show in the file if it were ever
// written. A missing green outlet is saved as 0.000, in the same way as the set actions read it.
TEST(SaveAction, WritesTheChannelSlidersAndNeverTheCombinedOne) {
    // Each round has a folder and a configuration of its own, so the second does not start from
    // the Gamma line that the first one saved.
    for (bool greenConnected : {true, false}) {
        TempDir dir;
        const config_save::ConfigPaths paths = config_save::pathsFor(dir.file("XF86Config-4"));
        writeFile(paths.config, monitorUsed(" VertRefresh 60\n"));
        shell::GammaSlider combined, red, green, blue;
        combined.setGammaValue(3.0f);
        red.setGammaValue(1.2f);
        green.setGammaValue(1.0f);
        blue.setGammaValue(0.85f);
        // The controller has neither a window nor a status line here, so save has to work without
        // those outlets.
        shell::AppController controller(paths);
        controller.gamma = &combined;
        controller.rgamma = &red;
        controller.ggamma = greenConnected ? &green : nullptr;
        controller.bgamma = &blue;
        controller.save(nullptr);
        EXPECT_EQ(readFile(paths.config),
                  monitorUsed(greenConnected ? " VertRefresh 60\n\tGamma\t\t1.200 1.000 0.850\n"
                                             : " VertRefresh 60\n\tGamma\t\t1.200 0.000 0.850\n"));
    }
}

} // namespace
