// SPDX-License-Identifier: MIT
#include "AppController.h"
#include "GammaSlider.h"
#include "support/LogCapture.h"
#include "support/StandInXgamma.h"
#include "support/TempDir.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

enum class Outlet { None, Gamma, Red, Green, Blue, Window, Button };

// The window's controls, with a controller whose outlets point at all of them but one.
struct Controls {
    explicit Controls(const config::ConfigPaths &paths, Outlet missing = Outlet::None)
        : controller(paths) {
        window.resize(240, 120);
        // Starts disabled, so a button found enabled later was enabled by the controller.
        button.setEnabled(false);
        controller.gamma = missing == Outlet::Gamma ? nullptr : &gamma;
        controller.rgamma = missing == Outlet::Red ? nullptr : &red;
        controller.ggamma = missing == Outlet::Green ? nullptr : &green;
        controller.bgamma = missing == Outlet::Blue ? nullptr : &blue;
        controller.window = missing == Outlet::Window ? nullptr : &window;
        controller.button = missing == Outlet::Button ? nullptr : &button;
    }

    bool windowCentred() const {
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // A centre in whole pixels can be off by one when sizes are even or odd, so one pixel in
        // total over both axes is allowed.
        return (window.frameGeometry().center() - screenCentre).manhattanLength() <= 1;
    }

    // Must stay the first of the widgets. Members are destroyed in reverse order, so the children
    // leave their parent before it goes; otherwise the window would delete members it did not
    // allocate.
    QWidget window;
    GammaSlider gamma{&window}, red{&window}, green{&window}, blue{&window};
    QPushButton button{&window};
    AppController controller;
};

class Startup : public ::testing::Test {
protected:
    // This configuration has no VertRefresh entry, yet Save is enabled: at start-up it is enough
    // that the file exists.
    Startup() { writeFile(paths.config, "Section \"Monitor\"\nEndSection\n"); }

    TempDir dir;
    config::ConfigPaths paths = config::pathsFor(dir.file("XF86Config-4"));
    StandInXgamma xgamma{"-> Red  1.300, Green  0.900, Blue  0.700\n"};
};

TEST_F(Startup, ShowsTheDisplaysGammaEnablesSaveAndCentresTheWindow) {
    Controls controls(paths);
    LogCapture log;
    controls.controller.awakeFromNib();

    EXPECT_EQ(controls.red.gammaValue(), 1.3f);
    EXPECT_EQ(controls.green.gammaValue(), 0.9f);
    EXPECT_EQ(controls.blue.gammaValue(), 0.7f);
    EXPECT_EQ(controls.gamma.gammaValue(), (1.3f + 0.9f + 0.7f) / 3.0f);
    EXPECT_TRUE(controls.button.isEnabled());
    EXPECT_TRUE(controls.windowCentred());
    EXPECT_TRUE(xgamma.calls().empty()) << "start-up must not change the display's gamma";
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(Startup, SettingTheSlidersDispatchesNoAction) {
    Controls controls(paths);
    // The spy must be connected before awakeFromNib, or it would miss the signals it is there to
    // count.
    QSignalSpy edits(&controls.red, &GammaSlider::edited);
    controls.controller.awakeFromNib();
    EXPECT_EQ(edits.count(), 0);
}

TEST_F(Startup, MissingConfigurationLeavesSaveAsItWas) {
    std::filesystem::remove(paths.config);
    // Both starting states are needed: with a disabled button alone, code that switched it off
    // would pass unnoticed.
    for (bool initiallyEnabled : {false, true}) {
        Controls controls(paths);
        controls.button.setEnabled(initiallyEnabled);
        controls.controller.awakeFromNib();
        EXPECT_EQ(controls.button.isEnabled(), initiallyEnabled);
        EXPECT_EQ(controls.red.gammaValue(), 1.3f);
    }
}

// A save puts a new file in place of the old one, so it does not need to write to the old file.
TEST_F(Startup, ReadOnlyConfigurationStillEnablesSave) {
    std::filesystem::permissions(paths.config, std::filesystem::perms::owner_read);
    Controls controls(paths);
    controls.controller.awakeFromNib();
    EXPECT_TRUE(controls.button.isEnabled());
}

TEST_F(Startup, FailingQueryShowsNeutralGamma) {
    StandInXgamma broken("Unable to open display :57 (XFree86-VidModeExtension)\n", 1);
    Controls controls(paths);
    controls.controller.awakeFromNib();
    for (const GammaSlider *slider :
         {&controls.gamma, &controls.red, &controls.green, &controls.blue})
        EXPECT_EQ(slider->gammaValue(), 1.0f);
}

std::string outletName(const ::testing::TestParamInfo<Outlet> &info) {
    // In the order of Outlet, whose value is the index, so a new outlet needs its name at the same
    // place.
    static const char *const names[] = {"None", "Gamma",  "Red",   "Green",
                                        "Blue", "Window", "Button"};
    return names[static_cast<int>(info.param)];
}

class StartupWithoutOutlet : public Startup, public ::testing::WithParamInterface<Outlet> {};

TEST_P(StartupWithoutOutlet, OtherStepsStillRun) {
    const Outlet missing = GetParam();
    Controls controls(paths, missing);
    controls.controller.awakeFromNib();

    const auto expectShown = [&](Outlet outlet, const GammaSlider &slider, float value) {
        // A slider without an outlet keeps its starting value, 1.0. With Red missing, the others
        // still get their values and the common slider still shows 2.9 / 3, about 0.967, because
        // the average comes from the reply and not from the sliders.
        EXPECT_EQ(slider.gammaValue(), outlet == missing ? 1.0f : value);
    };
    expectShown(Outlet::Gamma, controls.gamma, (1.3f + 0.9f + 0.7f) / 3.0f);
    expectShown(Outlet::Red, controls.red, 1.3f);
    expectShown(Outlet::Green, controls.green, 0.9f);
    expectShown(Outlet::Blue, controls.blue, 0.7f);
    EXPECT_EQ(controls.button.isEnabled(), missing != Outlet::Button);
    EXPECT_EQ(controls.windowCentred(), missing != Outlet::Window);
}

// Outlet::None is left out, as the Startup tests already run with all outlets connected.
INSTANTIATE_TEST_SUITE_P(Each, StartupWithoutOutlet,
                         ::testing::Values(Outlet::Gamma, Outlet::Red, Outlet::Green, Outlet::Blue,
                                           Outlet::Window, Outlet::Button),
                         outletName);

} // namespace
