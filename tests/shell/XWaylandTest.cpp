// SPDX-License-Identifier: MIT
// The window on an XWayland display, told apart by its output names as Qt reports them: here
// the offscreen platform names its one screen XWAYLAND0, as XWayland does.
#include "LoadedInterface.h"
#include "support/Configurations.h"
#include "support/StandInXgamma.h"
#include "support/TempDir.h"
#include "support/TestUser.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(OnXWayland, SaysTheCompositorOwnsTheGammaAndLeavesSaveOff) {
    TempDir dir;
    const config_save::ConfigPaths paths = config_save::pathsFor(dir.file("XF86Config-4"));
    writeFile(paths.config, monitorUsed("\tVertRefresh 50 - 90\n"));
    // XWayland's xgamma reports the neutral gamma and succeeds, and its set commands succeed too.
    StandInXgamma xgamma("-> Red  1.000, Green  1.000, Blue  1.000\n");
    shell::LoadedInterface loaded(paths, testUser(dir));
    EXPECT_EQ(loaded.ui.status->accessibleDescription().toStdString(),
              "This is a Wayland session: the Wayland compositor owns the display's gamma, and "
              "xgamma has no effect here. Use the desktop's own colour settings instead. Save "
              "stays off, so that the neutral 1.000 shown here never replaces a gamma kept in " +
                  paths.config + ".");
    EXPECT_FALSE(loaded.ui.button->isEnabled());

    QTest::keyClick(loaded.ui.rgamma, Qt::Key_Right);
    EXPECT_EQ(xgamma.calls(), std::vector<std::string>{"-rgamma 1.010"}) << "sliders still work";
    EXPECT_EQ(loaded.ui.status->accessibleDescription().toStdString(),
              "xgamma ran, but on Wayland the compositor owns the display's gamma: nothing "
              "changed.");

    // A login entry's xgamma would change nothing here either.
    loaded.ui.loginButton->click();
    EXPECT_EQ(loaded.ui.status->accessibleDescription().toStdString(),
              "Nothing was changed: in a Wayland session the compositor owns the display's "
              "gamma, so xgamma at login would change nothing. Use the desktop's own colour "
              "settings instead.");
    EXPECT_FALSE(std::filesystem::exists(testUser(dir).loginEntry));
}

} // namespace

int main(int argc, char **argv) {
    TempDir configDir;
    writeFile(configDir.file("screens.json"),
              R"({"screens": [{"name": "XWAYLAND0", "width": 1280, "height": 800}]})");
    const std::string platform = "offscreen:configfile=" + configDir.file("screens.json");
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
