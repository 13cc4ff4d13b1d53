// SPDX-License-Identifier: MIT
// The window on a Wayland session: it shows and sets each output's gamma through the keeper,
// here a stand-in keeper on the keeper's socket in a runtime folder of the test's own, and says
// for each output that cannot be changed why, as a screen reader reads it.
#include "LoadedInterface.h"
#include "support/Configurations.h"
#include "support/FakeKeeper.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestUser.h"

#include "keeper_link/Places.h"
#include "login_entry/LoginEntry.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

using Strings = std::vector<std::string>;

class WaylandWindow : public ::testing::Test {
protected:
    // The runtime folder is closed to other users before a place in it is asked for: with mode
    // 0755 the window would refuse to speak to a keeper, as the last test shows.
    WaylandWindow() {
        chmod(runtime.path().c_str(), 0700);
        writeFile(paths.config, monitorUsed("\tVertRefresh 50 - 90\n"));
    }
    keeper_link::Places places() const {
        return keeper_link::keeperPlaces(runtime.path().c_str(), "wayland-test", geteuid());
    }
    // The window, with a keeper already listening unless `launch` is to start one.
    void load(shell::KeeperLink::Launch launch = {}) {
        loaded = std::make_unique<shell::LoadedInterface>(
            paths, testUser(dir), std::nullopt, save_client::PrivilegedSaver{}, nullptr,
            std::make_unique<shell::KeeperLink>(places(), std::move(launch)));
        // The keys and focus checks in choose() need an active window: QApplication::focusWidget()
        // is null while no window of the application is active.
        loaded->window.show();
        QApplication::setActiveWindow(&loaded->window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&loaded->window));
    }
    // A keeper that tells the window `snapshot` (its lines before "ready") when it connects.
    void startWith(const std::string &snapshot) {
        // The keeper listens before the window loads, so the window finds a socket and has nothing
        // to start. The window is then checked between connecting and the snapshot, while it can
        // know no output yet.
        keeper = std::make_unique<FakeKeeper>(places().socket);
        ASSERT_TRUE(keeper->listening());
        load();
        ASSERT_TRUE(keeper->acceptWindow());
        EXPECT_EQ(heard(), "Waiting for the keeper, which holds each monitor's gamma in this "
                           "Wayland session…");
        EXPECT_FALSE(slidersOn()) << "nothing is known of the outputs yet";
        // "ready" ends the snapshot and is added here, so a caller passes just the lines before
        // it, each with its own line end. Callers check the window straight after this, without a
        // wait of their own.
        keeper->tell(snapshot + "ready\n");
    }
    Ui::MainWindow &ui() { return loaded->ui; }
    // The description carries the full status text, while the label's own text may be a shorter
    // form of it.
    std::string heard() { return ui().status->accessibleDescription().toStdString(); }
    // Samples the combined slider, the red slider with its field, and the reset button. True needs
    // all four on, so false says that at least one is off; green and blue are not looked at.
    bool slidersOn() {
        return ui().gamma->isEnabled() && ui().rgamma->isEnabled() && ui().reset->isEnabled() &&
               ui().rgammaField->isEnabled();
    }
    // Gives an empty list both when there is no chooser and when the chooser has no items. The
    // cases in which no output can be changed expect that.
    Strings choices() {
        Strings listed;
        QComboBox *chooser = loaded->controller.display;
        for (int i = 0; chooser && i < chooser->count(); ++i)
            listed.push_back(chooser->itemText(i).toStdString());
        return listed;
    }
    // The index counts as choices() lists them: 0 is All displays, then the outputs in the
    // keeper's order. It must be one of those, since the loops end only once it is reached. The
    // keys step one item at a time, so going from 0 to 2 passes through 1 on the way.
    void choose(int index) {
        QTest::keyClick(&loaded->window, Qt::Key_Y, Qt::AltModifier);
        QComboBox *chooser = loaded->controller.display;
        ASSERT_EQ(QApplication::focusWidget(), chooser);
        while (chooser->currentIndex() < index)
            QTest::keyClick(chooser, Qt::Key_Down);
        while (chooser->currentIndex() > index)
            QTest::keyClick(chooser, Qt::Key_Up);
    }

    // The order of these members matters. The paths are made from the folder above them, and
    // members go in reverse order, so the window is destroyed first, while the keeper it is
    // connected to and both folders still exist.
    TempDir dir, runtime;
    const config_save::ConfigPaths paths = config_save::pathsFor(dir.file("XF86Config-4"));
    std::unique_ptr<FakeKeeper> keeper;
    std::unique_ptr<shell::LoadedInterface> loaded;
};

const std::string kSaveLine =
    "Save writes the X server's configuration, which this Wayland session does not read, so it "
    "stays off: Apply at login keeps the gamma for your next login instead.";

// What the keeper's first snapshot tells, and what the window says of it.
struct SnapshotCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char *name;
    std::string snapshot;
    std::string said;
    // Also what is expected of the Apply at login button: with no output to change, there is no
    // gamma to keep for the next login.
    bool slidersOn;
    Strings choices;
};

class Snapshot : public WaylandWindow, public ::testing::WithParamInterface<SnapshotCase> {};

TEST_P(Snapshot, TellsForEachOutputWhetherItCanBeChangedAndWhy) {
    const SnapshotCase &c = GetParam();
    startWith(c.snapshot);
    EXPECT_EQ(heard(), c.said);
    EXPECT_EQ(slidersOn(), c.slidersOn);
    EXPECT_EQ(choices(), c.choices);
    EXPECT_FALSE(ui().button->isEnabled()) << "Save writes nothing a Wayland session reads";
    // The reason is read from the accessible name, and it is the same in all the cases, whatever
    // the keeper holds.
    EXPECT_EQ(ui().saveLine->accessibleName().toStdString(), kSaveLine);
    EXPECT_EQ(ui().loginButton->isEnabled(), c.slidersOn);
}

// A held output is told with its red, green and blue last; a failed one with a reason, and after
// "taken" with the name of the holder. In OneTakenByAnother the sliders stay on, because All
// displays is the choice at the start and DP-1 can still be set. The chooser lists HDMI-A-1 all
// the same, though its own controls are off.
INSTANTIATE_TEST_SUITE_P(
    Keeper, Snapshot,
    ::testing::Values(
        SnapshotCase{"TwoHeld",
                     "output DP-1 held 256 1.200 1.100 1.000\n"
                     "output HDMI-A-1 held 1024 1.000 1.000 1.000\n",
                     "The keeper holds the gamma of DP-1, HDMI-A-1: the sliders set it live.",
                     true,
                     {"All displays", "DP-1", "HDMI-A-1"}},
        SnapshotCase{"OneTakenByAnother",
                     "output DP-1 held 256 1.000 1.000 1.000\n"
                     "output HDMI-A-1 failed taken nightlight\n",
                     "The keeper holds the gamma of DP-1: the sliders set it live. nightlight "
                     "holds the gamma of HDMI-A-1, so its controls are off: end that program "
                     "to change it here.",
                     true,
                     {"All displays", "DP-1", "HDMI-A-1"}},
        SnapshotCase{"HeadlessWithoutGamma", "output HEADLESS-1 failed no-gamma\n",
                     "HEADLESS-1 has no gamma table that the compositor lets programs set: its "
                     "controls are off.",
                     false,
                     {}},
        SnapshotCase{"NoManager", "manager none\n",
                     "This desktop offers programs no way to set the gamma, so the controls are "
                     "off. GNOME and KDE Plasma take a colour profile for each monitor instead: "
                     "set one in the desktop's own display settings.",
                     false,
                     {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WaylandWindow, SendsEachMoveUndoAndResetToTheKeeperForTheTargetAndLogsIt) {
    startWith("output DP-1 held 256 1.200 1.100 1.000\n"
              "output HDMI-A-1 held 1024 1.000 1.000 1.000\n");
    // Made after startWith(), so that what is logged while the window loads stays out of the
    // comparison below.
    LogCapture log;
    // All displays shows the first output's gamma and sets every output.
    EXPECT_FLOAT_EQ(ui().rgamma->gammaValue(), 1.2f);
    // One arrow key is a step of 0.01, here from 1.200 to 1.210. The message carries all three
    // channels, so HDMI-A-1 also takes over DP-1's green of 1.100, not just the red that moved.
    QTest::keyClick(ui().rgamma, Qt::Key_Right);
    EXPECT_EQ(keeper->received(), Strings{"set * 1.210 1.100 1.000"});
    EXPECT_EQ(heard(), "Red gamma 1.210 applied.");
    EXPECT_EQ(log.texts(QtInfoMsg),
              Strings{"gammatune: setting the gamma of DP-1, HDMI-A-1 to red 1.210, green 1.100, "
                      "blue 1.000 through the keeper"});

    // The move on All displays went to HDMI-A-1 as well.
    choose(2);
    EXPECT_EQ(heard(), "The sliders show and set HDMI-A-1: red 1.210, green 1.100, blue 1.000.");
    QTest::keyClick(ui().bgamma, Qt::Key_Left);
    // received() hands over what has come since it was last called. A single line here therefore
    // also shows that choosing an output sends nothing by itself.
    EXPECT_EQ(keeper->received(), Strings{"set HDMI-A-1 1.210 1.100 0.990"});
    EXPECT_EQ(heard(), "Blue gamma 0.990 applied to HDMI-A-1.");
    ui().undoAction->trigger();
    EXPECT_EQ(keeper->received(), Strings{"set HDMI-A-1 1.210 1.100 1.000"});
    // Redo and reset are read together below: first the redone blue of 0.990, then the neutral
    // gamma. Both name HDMI-A-1 and not "*", since that output is still the target.
    ui().redoAction->trigger();
    ui().reset->click();
    EXPECT_EQ(keeper->received(),
              (Strings{"set HDMI-A-1 1.210 1.100 0.990", "set HDMI-A-1 1.000 1.000 1.000"}));

    // The keeper's refusal is told.
    keeper->tell("error HDMI-A-1 not-held\n");
    EXPECT_EQ(heard(), "The keeper did not change HDMI-A-1: it does not hold that output's gamma.");
}

TEST_F(WaylandWindow, TurnsOffOnlyTheOutputThatFailsAndKeepsItsLoginGammaByName) {
    startWith("output DP-1 held 256 1.000 1.000 1.000\n"
              "output HDMI-A-1 held 256 1.000 1.000 1.000\n");
    choose(2);
    QTest::keyClick(ui().ggamma, Qt::Key_Right);
    // Takes the green move off the list, so that the check for an empty list further down sees
    // just what was sent after the output failed.
    keeper->received();
    ui().loginButton->click();
    // Read back from the entry on disk. It holds values under HDMI-A-1 and none for DP-1, because
    // the former was the target when the button was clicked.
    const login_entry::LoginGamma kept = login_entry::readLoginEntry(testUser(dir));
    ASSERT_TRUE(kept.valuesFor("HDMI-A-1"));
    EXPECT_FLOAT_EQ(kept.valuesFor("HDMI-A-1")->green, 1.01f);
    EXPECT_FALSE(kept.valuesFor("DP-1"));
    EXPECT_TRUE(ui().noLoginButton->isEnabled());

    // HDMI-A-1 is still the chosen output, so its failure turns off the controls in view, although
    // DP-1 is held as before.
    keeper->tell("output HDMI-A-1 failed lost\n");
    EXPECT_EQ(heard(), "The compositor took the gamma of HDMI-A-1 back, so its controls are off.");
    EXPECT_FALSE(slidersOn());
    EXPECT_FALSE(ui().loginButton->isEnabled());
    QTest::keyClick(ui().ggamma, Qt::Key_Right);
    EXPECT_EQ(keeper->received(), Strings{}) << "nothing is sent for an output that is off";

    choose(1);
    EXPECT_TRUE(slidersOn()) << "DP-1 still works";
    QTest::keyClick(ui().ggamma, Qt::Key_Right);
    // Green starts from DP-1's own 1.000 and not from the 1.010 set on the other output: each
    // output keeps its own values.
    EXPECT_EQ(keeper->received(), Strings{"set DP-1 1.000 1.010 1.000"});
}

// The keeper's end, told by its bye or by the connection closing.
class KeeperEnd : public WaylandWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(KeeperEnd, SaysEachOutputGotItsOriginalGammaBackAndTurnsTheControlsOff) {
    // The output in the middle was never held, so the closing text must leave it out and name the
    // two around it.
    startWith("output DP-1 held 256 1.000 1.000 1.000\n"
              "output HDMI-A-1 failed no-gamma\n"
              "output eDP-1 held 256 1.000 1.000 1.000\n");
    if (GetParam())
        keeper->tell("bye\n");
    keeper->hangUp();
    // In its last moment the keeper's folder changes while its socket still takes a connection,
    // which then ends at once: the end is told once, as it was.
    writeFile(runtime.file("keeper-leaves"), "");
    // Accepting shows that the window really did connect a second time; without that, the second
    // hang-up would prove nothing about the end being told once.
    ASSERT_TRUE(keeper->acceptWindow());
    keeper->hangUp();
    EXPECT_EQ(ui().status->text().toStdString(),
              "The keeper has ended, and the compositor gave its original gamma back to DP-1, "
              "eDP-1.");
    EXPECT_FALSE(slidersOn());
    EXPECT_FALSE(ui().loginButton->isEnabled());
    EXPECT_FALSE(ui().undoAction->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Keeper, KeeperEnd, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "Bye" : "Closed"; });

TEST_F(WaylandWindow, StartsTheKeeperWhereNoneRunsAndConnectsWhenItsSocketAppears) {
    // The stand-in keeper notes how it was started, and lives until its socket is there.
    const std::string started = runtime.file("started");
    // With sh -c, the first argument after the script becomes $0, so echo writes the option
    // "--keep" that the window's launch was given. The loop looks for the socket 100 times with
    // 0.05 s between, so the process ends by itself after some five seconds if no socket appears.
    const QString script = QStringLiteral("echo \"$0\" > %1; for i in $(seq 100); do "
                                          "[ -S %2 ] && break; sleep 0.05; done")
                               .arg(QString::fromStdString(started),
                                    QString::fromStdString(places().socket));
    load({QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral("--keep")}});
    EXPECT_EQ(heard(), "Starting the keeper, which holds each monitor's gamma in this Wayland "
                       "session…");
    EXPECT_FALSE(slidersOn());
    ASSERT_TRUE(FakeKeeper::waitFor([&] { return std::filesystem::exists(started); }));
    EXPECT_EQ(readFile(started), "--keep\n");
    // The keeper's socket appears later; the window connects without being asked.
    FakeKeeper late(places().socket);
    ASSERT_TRUE(late.acceptWindow());
    late.tell("output DP-1 held 256 1.000 1.000 1.000\nready\n");
    EXPECT_EQ(heard(), "The keeper holds the gamma of DP-1: the sliders set it live.");
    EXPECT_TRUE(slidersOn());
}

TEST_F(WaylandWindow, SpeaksToNoKeeperWithoutASafeRuntimeFolder) {
    // Takes back the constructor's 0700 before the window is loaded: others may now list and enter
    // the folder. No keeper is made, and no launch is given.
    chmod(runtime.path().c_str(), 0755);
    load();
    EXPECT_EQ(heard(), "The gamma cannot be changed: XDG_RUNTIME_DIR is not set, or is not a "
                       "folder that only you can reach, so the keeper of this Wayland session "
                       "has no safe place for its socket.");
    EXPECT_FALSE(slidersOn());
}

} // namespace
