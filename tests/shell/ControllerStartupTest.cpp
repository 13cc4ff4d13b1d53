// SPDX-License-Identifier: MIT
#include "AppController.h"
#include "GammaSlider.h"
#include "support/LogCapture.h"
#include "support/StandInXgamma.h"
#include "support/TempDir.h"
#include "support/TestUser.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

enum class Outlet { None, Gamma, Red, Green, Blue, Window, Button, Status };

// The window's controls, with a controller whose outlets point at all of them but one.
struct Controls {
    explicit Controls(const config_save::ConfigPaths &paths, const login_entry::UserContext &user,
                      Outlet missing = Outlet::None)
        : controller(paths, user) {
        window.resize(240, 120);
        // Save starts disabled, so a test that finds it enabled knows that the controller did it.
        button.setEnabled(false);
        controller.gamma = missing == Outlet::Gamma ? nullptr : &gamma;
        controller.rgamma = missing == Outlet::Red ? nullptr : &red;
        controller.ggamma = missing == Outlet::Green ? nullptr : &green;
        controller.bgamma = missing == Outlet::Blue ? nullptr : &blue;
        controller.window = missing == Outlet::Window ? nullptr : &window;
        controller.button = missing == Outlet::Button ? nullptr : &button;
        controller.status = missing == Outlet::Status ? nullptr : &status;
    }

    // A centre in whole pixels is rounded when a size is even, so a window centred correctly may
    // be one pixel off.
    bool windowCentred() const {
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        return (window.frameGeometry().center() - screenCentre).manhattanLength() <= 1;
    }

    // The order of the members matters. The window is built first and destroyed last, so its
    // children leave it before its destructor would delete them, which must not happen to members.
    // The controller comes last and is destroyed first, while its outlets still point at living
    // widgets.
    QWidget window;
    shell::GammaSlider gamma{&window}, red{&window}, green{&window}, blue{&window};
    QPushButton button{&window};
    QLabel status{&window};
    shell::AppController controller;
};

class Startup : public ::testing::Test {
protected:
    // The body runs after the members below are initialised, so paths already points into the
    // temporary folder.
    Startup() { writeFile(paths.config, "Section \"Monitor\"\nEndSection\n"); }

    // The folder must stay declared before paths and user, which are made from it.
    TempDir dir;
    config_save::ConfigPaths paths = config_save::pathsFor(dir.file("XF86Config-4"));
    login_entry::UserContext user = testUser(dir);
    StandInXgamma xgamma{"-> Red  1.300, Green  0.900, Blue  0.700\n"};
};

TEST_F(Startup, ShowsTheDisplaysGammaEnablesSaveAndCentresTheWindow) {
    Controls controls(paths, user);
    LogCapture log;
    controls.controller.awakeFromNib();

    EXPECT_EQ(controls.red.gammaValue(), 1.3f);
    EXPECT_EQ(controls.green.gammaValue(), 0.9f);
    EXPECT_EQ(controls.blue.gammaValue(), 0.7f);
    // The same float expression in the same order gives the same bits, so an exact comparison
    // holds; the value is about 0.967.
    EXPECT_EQ(controls.gamma.gammaValue(), (1.3f + 0.9f + 0.7f) / 3.0f);
    EXPECT_TRUE(controls.button.isEnabled());
    EXPECT_TRUE(controls.windowCentred());
    EXPECT_TRUE(xgamma.calls().empty()) << "start-up must not change the display's gamma";
    EXPECT_TRUE(log.entries().empty());
}

// Showing values at start must not look like a user's move, or the program would set the gamma it
// has just read.
TEST_F(Startup, SettingTheSlidersDispatchesNoAction) {
    Controls controls(paths, user);
    QSignalSpy edits(&controls.red, &shell::GammaSlider::edited);
    controls.controller.awakeFromNib();
    EXPECT_EQ(edits.count(), 0);
}

// Without XF86Config-4 the save goes where the X server reads its configuration: Save is on.
// A configuration that is no file leaves Save as it was.
TEST_F(Startup, MissingConfigurationStillEnablesSaveAndAFolderLeavesItAsItWas) {
    std::filesystem::remove(paths.config);
    {
        // The inner block ends these controls before the configuration is turned into a folder.
        Controls controls(paths, user);
        controls.controller.awakeFromNib();
        EXPECT_TRUE(controls.button.isEnabled());
    }
    std::filesystem::create_directory(paths.config);
    // Both starting states are tried, because one alone could not tell "left as it was" from
    // "switched off" or "switched on".
    for (bool initiallyEnabled : {false, true}) {
        Controls controls(paths, user);
        controls.button.setEnabled(initiallyEnabled);
        controls.controller.awakeFromNib();
        EXPECT_EQ(controls.button.isEnabled(), initiallyEnabled);
        EXPECT_EQ(controls.red.gammaValue(), 1.3f);
    }
}

TEST_F(Startup, ReadOnlyConfigurationStillEnablesSave) {
    std::filesystem::permissions(paths.config, std::filesystem::perms::owner_read);
    Controls controls(paths, user);
    controls.controller.awakeFromNib();
    EXPECT_TRUE(controls.button.isEnabled());
}

// Where the display's gamma could not be read, the neutral gamma shown must never be saved over
// a stored one: Save stays off though the configuration can be read.
TEST_F(Startup, FailingQueryShowsNeutralGammaAndLeavesSaveOff) {
    StandInXgamma broken("Unable to open display :57 (XFree86-VidModeExtension)\n", 1);
    Controls controls(paths, user);
    controls.controller.awakeFromNib();
    for (const shell::GammaSlider *slider :
         {&controls.gamma, &controls.red, &controls.green, &controls.blue})
        EXPECT_EQ(slider->gammaValue(), 1.0f);
    EXPECT_FALSE(controls.button.isEnabled());
    EXPECT_TRUE(controls.windowCentred());
}

// A query that never returns must not keep the window from appearing.
TEST_F(Startup, QueryThatNeverReturnsIsStoppedInTime) {
    TempDir bin;
    // The script prints usable numbers and then hangs, so the test also shows that text from a
    // stopped query is not used: red stays at 1.0. With exec, sleep replaces the shell, and
    // stopping that one process leaves no child behind.
    writeFile(bin.file("xgamma"), "#!/bin/sh\necho 1.3 0.9 0.7 >&2\nexec sleep 60\n");
    std::filesystem::permissions(bin.file("xgamma"), std::filesystem::perms::owner_all);
    const std::string savedPath = std::getenv("PATH");
    // The folder goes in front of PATH, so this xgamma is found before the fixture's.
    setenv("PATH", (bin.path().string() + ":" + savedPath).c_str(), 1);
    Controls controls(paths, user);
    const auto start = std::chrono::steady_clock::now();
    controls.controller.awakeFromNib();
    const auto took = std::chrono::steady_clock::now() - start;
    setenv("PATH", savedPath.c_str(), 1);
    // The two seconds beyond the patience leave room for a slow machine and for the other steps of
    // the start.
    EXPECT_LT(took, gamma_control::kCommandPatience + std::chrono::seconds(2));
    EXPECT_EQ(controls.red.gammaValue(), 1.0f);
    EXPECT_FALSE(controls.button.isEnabled());
    EXPECT_NE(controls.status.accessibleName().toStdString().find("did not answer within 3 s"),
              std::string::npos)
        << controls.status.accessibleName().toStdString();
}

std::string outletName(const ::testing::TestParamInfo<Outlet> &info) {
    // Indexed by the enumerator's value, so the names must stay in the order of Outlet. "None" is
    // never asked for but keeps the others at their places.
    static const char *const names[] = {"None", "Gamma",  "Red",    "Green",
                                        "Blue", "Window", "Button", "Status"};
    return names[static_cast<int>(info.param)];
}

class StartupWithoutOutlet : public Startup, public ::testing::WithParamInterface<Outlet> {};

TEST_P(StartupWithoutOutlet, OtherStepsStillRun) {
    const Outlet missing = GetParam();
    Controls controls(paths, user, missing);
    controls.controller.awakeFromNib();

    // A slider that is not connected keeps the 1.0 it was made with. None of the expected values
    // is 1.0, so a slider set by mistake would show.
    const auto expectShown = [&](Outlet outlet, const shell::GammaSlider &slider, float value) {
        EXPECT_EQ(slider.gammaValue(), outlet == missing ? 1.0f : value);
    };
    // The combined value comes from the gamma read and not from the channel sliders: it is the
    // same mean when the red outlet is missing.
    expectShown(Outlet::Gamma, controls.gamma, (1.3f + 0.9f + 0.7f) / 3.0f);
    expectShown(Outlet::Red, controls.red, 1.3f);
    expectShown(Outlet::Green, controls.green, 0.9f);
    expectShown(Outlet::Blue, controls.blue, 0.7f);
    EXPECT_EQ(controls.button.isEnabled(), missing != Outlet::Button);
    // This relies on the window not being centred by itself before the start.
    EXPECT_EQ(controls.windowCentred(), missing != Outlet::Window);
    EXPECT_EQ(controls.status.accessibleName().isEmpty(), missing == Outlet::Status);
}

// Outlet::None is left out because the Startup tests above already run with everything connected.
INSTANTIATE_TEST_SUITE_P(Each, StartupWithoutOutlet,
                         ::testing::Values(Outlet::Gamma, Outlet::Red, Outlet::Green, Outlet::Blue,
                                           Outlet::Window, Outlet::Button, Outlet::Status),
                         outletName);

} // namespace
