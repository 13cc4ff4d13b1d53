// SPDX-License-Identifier: MIT
// The window moving an output's gamma through the real keeper, which it starts itself, on the
// tests' own compositor: what reaches the compositor is read back from the tables it holds, and
// the keeper's end from the tables it gives back.
#include "LoadedInterface.h"
#include "support/Configurations.h"
#include "support/FakeKeeper.h"
#include "support/TempDir.h"
#include "support/TestUser.h"

#include "keeper_link/Places.h"
#include "keeper_link/Socket.h"

#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The table the keeper is to give an output of `size` entries for the gamma, as xgamma and the
// X server compute it: red, then green, then blue.
std::vector<std::uint16_t> tableFor(std::size_t size, gamma_values::GammaTriple gamma) {
    std::vector<std::uint16_t> table;
    for (const float channel : {gamma.red, gamma.green, gamma.blue})
        for (std::size_t i = 0; i < size; ++i)
            table.push_back(std::uint16_t(std::lround(
                65535.0 * std::pow(double(i) / double(size - 1), 1.0 / double(channel)))));
    return table;
}

std::vector<std::uint16_t> tableIn(const std::string &path) {
    const std::string bytes = readFile(path);
    std::vector<std::uint16_t> table(bytes.size() / 2);
    if (!table.empty())
        std::memcpy(table.data(), bytes.data(), table.size() * 2);
    return table;
}

// The keeper behind the socket, which the window started: the socket's peer.
pid_t keeperPid(const TempDir &runtime) {
    const int fd = keeper_link::connectTo(
        keeper_link::keeperPlaces(runtime.path().c_str(), "wl-window", geteuid()).socket, geteuid());
    if (fd < 0)
        return -1;
    struct ucred peer {};
    socklen_t length = sizeof peer;
    const bool known = getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0;
    close(fd);
    return known ? peer.pid : -1;
}

TEST(WindowThroughTheKeeper, SetsOneOutputAndAllDisplaysOnTheCompositor) {
    TempDir dir, runtime, state;
    chmod(runtime.path().c_str(), 0700);
    // The keeper the window starts inherits this session, and reads no one's own login entry.
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    setenv("WAYLAND_DISPLAY", "wl-window", 1);
    setenv("XDG_CONFIG_HOME", dir.file("config-home").c_str(), 1);
    unsetenv("DISPLAY");
    QProcess compositor;
    compositor.start(QStringLiteral(TEST_COMPOSITOR),
                     {QStringLiteral("--socket"), QStringLiteral("wl-window"),
                      QStringLiteral("--state"), QString::fromStdString(state.path().string()),
                      QStringLiteral("--output"), QStringLiteral("DP-1:256"),
                      QStringLiteral("--output"), QStringLiteral("HDMI-A-1:1024")});
    ASSERT_TRUE(compositor.waitForReadyRead(20000));
    ASSERT_EQ(compositor.readLine().trimmed().toStdString(), "ready");

    const config_save::ConfigPaths paths = config_save::pathsFor(dir.file("XF86Config-4"));
    writeFile(paths.config, monitorUsed("\tVertRefresh 50 - 90\n"));
    shell::LoadedInterface loaded(
        paths, testUser(dir), std::nullopt, save_client::PrivilegedSaver{}, nullptr,
        std::make_unique<shell::KeeperLink>(
            keeper_link::keeperPlaces(runtime.path().c_str(), "wl-window", geteuid()),
            shell::KeeperLink::Launch{QStringLiteral(GAMMATUNE_KEEPER), {}}));
    loaded.window.show();
    QApplication::setActiveWindow(&loaded.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&loaded.window));
    const auto heard = [&] { return loaded.ui.status->accessibleDescription().toStdString(); };
    ASSERT_TRUE(FakeKeeper::waitFor([&] {
        return heard() == "The keeper holds the gamma of DP-1, HDMI-A-1: the sliders set it live.";
    })) << heard();

    // DP-1 alone.
    QTest::keyClick(&loaded.window, Qt::Key_Y, Qt::AltModifier);
    QTest::keyClick(loaded.controller.display, Qt::Key_Down);
    QTest::keyClick(loaded.ui.rgamma, Qt::Key_Right);
    const std::string dp1 = state.file("DP-1.table"), hdmi = state.file("HDMI-A-1.table");
    ASSERT_TRUE(FakeKeeper::waitFor([&] { return tableIn(dp1) == tableFor(256, {1.01f, 1, 1}); }));
    EXPECT_FALSE(std::filesystem::exists(hdmi)) << "HDMI-A-1 keeps its own table";

    // All displays: both outputs.
    QTest::keyClick(&loaded.window, Qt::Key_Y, Qt::AltModifier);
    QTest::keyClick(loaded.controller.display, Qt::Key_Up);
    QTest::keyClick(loaded.ui.bgamma, Qt::Key_Left);
    ASSERT_TRUE(FakeKeeper::waitFor([&] {
        return tableIn(dp1) == tableFor(256, {1.01f, 1, 0.99f}) &&
               tableIn(hdmi) == tableFor(1024, {1.01f, 1, 0.99f});
    }));

    // The keeper ends: the compositor gives both outputs their own tables back, and the window
    // says so.
    const pid_t keeper = keeperPid(runtime);
    ASSERT_GT(keeper, 0);
    kill(keeper, SIGTERM);
    EXPECT_TRUE(FakeKeeper::waitFor([&] {
        return loaded.ui.status->text().toStdString() ==
               "The keeper has ended, and the compositor gave its original gamma back to DP-1, "
               "HDMI-A-1.";
    })) << loaded.ui.status->text().toStdString();
    EXPECT_TRUE(FakeKeeper::waitFor(
        [&] { return !std::filesystem::exists(dp1) && !std::filesystem::exists(hdmi); }));
    EXPECT_FALSE(loaded.ui.rgamma->isEnabled());
    EXPECT_EQ(readFile(state.file("errors")), "") << "no protocol error";
    compositor.closeWriteChannel();
    EXPECT_TRUE(compositor.waitForFinished(5000));
}

} // namespace
