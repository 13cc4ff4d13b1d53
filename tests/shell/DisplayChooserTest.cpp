// SPDX-License-Identifier: MIT
// The display chooser: one output at a time on a desktop with several monitors.
#include "LoadedInterface.h"
#include "support/Configurations.h"
#include "support/FakeOutputs.h"
#include "support/LogCapture.h"
#include "support/StandInXgamma.h"
#include "support/TempDir.h"
#include "support/TestUser.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

class DisplayChooser : public ::testing::Test {
protected:
    DisplayChooser() {
        writeFile(paths.config, monitorUsed("\tVertRefresh 50 - 90\n"));
        display->add("DUMMY0", plainRamp(1, 1, 1), true);
        display->add("HDMI-1", plainRamp(1.3f, 0.9f, 0.7f), false, "DELL U2720Q");
    }
    void load(bool root = true) {
        loaded = std::make_unique<shell::LoadedInterface>(paths, testUser(dir, root), std::nullopt,
                                                          save_client::PrivilegedSaver{},
                                                          std::make_unique<FakeOutputs>(display));
        loaded->window.show();
        QApplication::setActiveWindow(&loaded->window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&loaded->window));
    }
    Ui::MainWindow &ui() { return loaded->ui; }
    QComboBox *chooser() { return loaded->controller.display; }
    QWidget *row() { return loaded->controller.displayRow; }
    std::string shown() { return ui().status->accessibleDescription().toStdString(); }
    Strings choices() {
        Strings listed;
        for (int i = 0; i < chooser()->count(); ++i)
            listed.push_back(chooser()->itemText(i).toStdString());
        return listed;
    }
    // Chooses by keyboard, as a user does: Alt+Y, then the arrow keys.
    void choose(int index) {
        QTest::keyClick(&loaded->window, Qt::Key_Y, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), chooser());
        while (chooser()->currentIndex() < index)
            QTest::keyClick(chooser(), Qt::Key_Down);
        while (chooser()->currentIndex() > index)
            QTest::keyClick(chooser(), Qt::Key_Up);
    }
    std::vector<float> sliders() {
        return {ui().gamma->gammaValue(), ui().rgamma->gammaValue(), ui().ggamma->gammaValue(),
                ui().bgamma->gammaValue()};
    }
    output_gamma::RampReading rampOf(const std::string &output) {
        return output_gamma::readRamp(display->ramps.at(output));
    }

    TempDir dir;
    config_save::ConfigPaths paths = config_save::pathsFor(dir.file("XF86Config-4"));
    StandInXgamma xgamma{"-> Red  1.200, Green  1.200, Blue  1.200\n"};
    std::shared_ptr<FakeDisplay> display = std::make_shared<FakeDisplay>();
    std::unique_ptr<shell::LoadedInterface> loaded;
};

TEST_F(DisplayChooser, IsAbsentWithOneOutputAndTheWindowIsAsWithoutOutputs) {
    // Takes HDMI-1, the last one added, out of the outputs that are on.
    display->on.pop_back();
    load();
    EXPECT_EQ(row(), nullptr) << "a chooser was made for one output";
    // The size is copied before the next assignment replaces the window.
    const QSize withOne = loaded->window.size();
    // A null in place of the outputs gives the window without the feature. Equal sizes show that
    // one output leaves no empty space where the chooser would be.
    loaded = std::make_unique<shell::LoadedInterface>(paths, testUser(dir, true), std::nullopt,
                                                      save_client::PrivilegedSaver{}, nullptr);
    EXPECT_EQ(loaded->window.size(), withOne);
}

TEST_F(DisplayChooser, OffersAllDisplaysThenEachOutputByNameAndMonitor) {
    load();
    EXPECT_TRUE(row()->isVisible());
    EXPECT_EQ(choices(), (Strings{"All displays", "DUMMY0 (primary)", "HDMI-1: DELL U2720Q"}));
    EXPECT_EQ(chooser()->currentIndex(), 0);
    // A screen reader names the chooser by the label that it is labelled by, and reads the
    // choice as its text.
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(chooser());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::ComboBox);
    // Each relation is a pair whose first part is the interface of the related object, here the
    // label. Exactly one is expected, so the name is not ambiguous.
    const auto labels = read->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), "Display:");
    EXPECT_EQ(read->text(QAccessible::Value), "All displays");
}

// The chooser stands at the top of the window, so it comes first in the focus chain: the window's
// chain starts with it, and Tab goes from it down to Save and round to it again.
TEST_F(DisplayChooser, IsFirstInTheTabOrder) {
    load();
    ASSERT_TRUE(row()->isVisible());
    const auto tabbable = [](QWidget *widget) {
        return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() &&
               widget->isEnabled() && !widget->focusProxy();
    };
    const auto names = [](const std::vector<QWidget *> &widgets) {
        Strings named;
        for (QWidget *widget : widgets)
            named.push_back(widget->objectName().isEmpty() ? widget->metaObject()->className()
                                                           : widget->objectName().toStdString());
        return named;
    };
    std::vector<QWidget *> chain;
    for (QWidget *next = loaded->window.nextInFocusChain(); next != &loaded->window;
         next = next->nextInFocusChain())
        if (tabbable(next))
            chain.push_back(next);
    std::vector<QWidget *> expected;
    for (QWidget *widget : std::initializer_list<QWidget *>{
             chooser(), ui().gamma, ui().gammaField,
                            ui().rgamma, ui().rgammaField, ui().ggamma, ui().ggammaField,
                            ui().bgamma, ui().bgammaField, ui().reset, ui().loginButton,
                            ui().noLoginButton, ui().button, ui().details})
        if (tabbable(widget))
            expected.push_back(widget);
    ASSERT_GE(expected.size(), 10u);
    EXPECT_EQ(names(chain), names(expected));

    chooser()->setFocus();
    std::vector<QWidget *> tabbed{QApplication::focusWidget()};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabbed.push_back(QApplication::focusWidget());
    }
    expected.push_back(chooser());
    EXPECT_EQ(names(tabbed), names(expected)) << "Tab goes round from the chooser to it again";
}

// A monitor shows xgamma's gamma times its output's own: HDMI-1 shows 1.2 times 1.3/0.9/0.7. The
// sliders show that, and a move gives HDMI-1's own ramp what makes it show the sliders, logged as
// the xrandr command that would do the same.
TEST_F(DisplayChooser, AnOutputShowsWhatItsScreenShowsAndMovesSetItAlone) {
    load();
    LogCapture log;
    choose(2);
    EXPECT_EQ(sliders(), (std::vector<float>{gamma_values::combinedGamma({1.56f, 1.08f, 0.84f}),
                                             1.56f, 1.08f, 0.84f}));
    EXPECT_EQ(shown(), "HDMI-1 shows red 1.560, green 1.080, blue 0.840. Each slider applies its "
                       "value to HDMI-1 alone.");
    EXPECT_TRUE(ui().button->isEnabled());
    QTest::keyClick(ui().rgamma, Qt::Key_Right);
    EXPECT_NEAR(1.2 * rampOf("HDMI-1").gamma.red, 1.57, 0.002);
    EXPECT_NEAR(1.2 * rampOf("HDMI-1").gamma.green, 1.08, 0.002);
    QTest::keyClick(ui().gamma, Qt::Key_End);
    EXPECT_EQ(log.texts(QtInfoMsg), (Strings{"xrandr --output HDMI-1 --gamma 1.308:0.900:0.700",
                                             "Setting HDMI-1 gamma to 1.308 0.900 0.700",
                                             "xrandr --output HDMI-1 --gamma 4.167:4.167:4.167",
                                             "Setting HDMI-1 gamma to 4.167 4.167 4.167"}));
    EXPECT_EQ(display->setFor, (Strings{"HDMI-1", "HDMI-1"}));
    EXPECT_NEAR(1.2 * rampOf("HDMI-1").gamma.green, 5.0, 0.005);
    EXPECT_FLOAT_EQ(rampOf("DUMMY0").gamma.green, 1.0f);
    EXPECT_TRUE(xgamma.calls().empty()) << "a move on one output ran xgamma";
    EXPECT_EQ(shown(), "Gamma 5.000 applied to red, green and blue of HDMI-1.");
    // Ctrl+0 gives the chosen monitor a neutral screen: its own ramp undoes xgamma's.
    QTest::keyClick(&loaded->window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_NEAR(1.2 * rampOf("HDMI-1").gamma.red, 1.0, 0.002);
    EXPECT_NEAR(1.2 * rampOf("HDMI-1").gamma.blue, 1.0, 0.002);
    EXPECT_TRUE(xgamma.calls().empty());
}

// On all displays the sliders show the primary monitor's screen; the first move runs xgamma for
// the slider and gives every other monitor's own ramp what makes it show the sliders too.
TEST_F(DisplayChooser, AllDisplaysGoThroughXgammaAndEveryMonitorShowsTheSliders) {
    load();
    EXPECT_NE(shown().find("HDMI-1 shows another gamma, red 1.560, green 1.080, blue 0.840. A "
                           "move gives every display the sliders' gamma."),
              std::string::npos)
        << shown();
    LogCapture log;
    QTest::keyClick(ui().bgamma, Qt::Key_Left);
    EXPECT_EQ(log.texts(QtInfoMsg), (Strings{"xgamma -bgamma 1.190", "Setting bgamma to 1.190",
                                             "xrandr --output HDMI-1 --gamma 1.000:1.000:1.000",
                                             "Setting HDMI-1 gamma to 1.000 1.000 1.000"}));
    EXPECT_TRUE(rampOf("HDMI-1").plain);
    EXPECT_FLOAT_EQ(rampOf("HDMI-1").gamma.red, 1.0f);
    EXPECT_EQ(shown(), "Blue gamma 1.190 applied.");
    choose(2);
    EXPECT_EQ(shown(), "HDMI-1 shows red 1.200, green 1.200, blue 1.190. Each slider applies its "
                       "value to HDMI-1 alone.");
    choose(0);
    EXPECT_EQ(sliders(), (std::vector<float>{gamma_values::combinedGamma({1.2f, 1.2f, 1.19f}), 1.2f,
                                             1.2f, 1.19f}));
    EXPECT_EQ(shown(), "The sliders set all displays again, red 1.200, green 1.200, blue 1.190. "
                       "Each slider applies its value at once.");
    QTest::keyClick(ui().rgamma, Qt::Key_Right);
    EXPECT_EQ(xgamma.calls(), (Strings{"-bgamma 1.190", "-rgamma 1.210"}));
    EXPECT_EQ(display->setFor, Strings{"HDMI-1"}) << "a ramp already even was set again";
    EXPECT_EQ(shown(), "Red gamma 1.210 applied.");
}

// All displays names the monitors that show another gamma than the sliders, from start on, and
// follows them as they change. The move that evens them leaves alone those that are even.
TEST_F(DisplayChooser, AllDisplaysNamesTheMonitorsThatShowAnother) {
    display->add("DP-2", plainRamp(1, 1, 1));
    display->add("DP-3", plainRamp(2.2f, 2.2f, 2.2f));
    load(false);
    EXPECT_EQ(shown(), "The display's gamma is red 1.200, green 1.200, blue 1.200. Each slider "
                       "applies its value at once. HDMI-1 shows another gamma, red 1.560, green "
                       "1.080, blue 0.840. DP-3 shows another gamma, red 2.640, green 2.640, blue "
                       "2.640. A move gives every display the sliders' gamma.");
    QTest::keyClick(ui().gamma, Qt::Key_Right);
    EXPECT_EQ(shown(), "Gamma 1.210 applied to red, green and blue.");
    EXPECT_EQ(display->setFor, (Strings{"HDMI-1", "DP-3"}));
    choose(3);
    QTest::keyClick(ui().ggamma, Qt::Key_Left);
    choose(0);
    EXPECT_EQ(shown(), "The sliders set all displays again, red 1.210, green 1.210, blue 1.210. "
                       "Each slider applies its value at once. DP-2 shows another gamma, red "
                       "1.210, green 1.200, blue 1.210. A move gives every display the sliders' "
                       "gamma.");
    // Another program evens DP-2 again.
    display->ramps["DP-2"] = plainRamp(1, 1, 1);
    loaded->controller.outputsChanged();
    display->setFor.clear();
    QTest::keyClick(ui().gamma, Qt::Key_Left);
    EXPECT_EQ(shown(), "Gamma 1.200 applied to red, green and blue.");
    EXPECT_TRUE(display->setFor.empty());
}

// Another program's change is read as the window is activated, so that the sliders show it
// before the user acts, and the status line says so then and with each choice after it, up to
// the next change the window makes, whichever output the arrow keys pass on the way.
TEST_F(DisplayChooser, AChoiceAfterAnotherProgramsChangeSaysSo) {
    display->screen = gamma_values::GammaTriple{1.2f, 1.2f, 1.2f};
    load();
    const std::string note = "Another program had changed the gamma of HDMI-1 since; the sliders "
                             "follow what it shows now. ";
    // `xgamma -gamma 1.5`, while the window was in the background.
    display->screen = gamma_values::GammaTriple{1.5f, 1.5f, 1.5f};
    QEvent activated(QEvent::WindowActivate);
    QApplication::sendEvent(&loaded->window, &activated);
    EXPECT_EQ(sliders(), (std::vector<float>{1.5f, 1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(shown(), "Another program had changed the gamma since; the sliders follow what the "
                       "monitors show now.");
    choose(2);
    EXPECT_EQ(shown(), note + "HDMI-1 shows red 1.950, green 1.350, blue 1.050. Each slider "
                              "applies its value to HDMI-1 alone.");
    EXPECT_EQ(sliders()[1], 1.95f);
    QTest::keyClick(ui().rgamma, Qt::Key_Right);
    EXPECT_EQ(shown().rfind(note, 0), 0u) << shown();
    choose(1);
    EXPECT_EQ(shown().find("Another program"), std::string::npos) << shown();
    // Chosen at once, with no activation before: HDMI-1 keeps its own 1.96 / 1.5.
    display->screen = gamma_values::GammaTriple{1.0f, 1.0f, 1.0f};
    choose(2);
    EXPECT_EQ(shown(), note + "HDMI-1 shows red 1.307, green 0.900, blue 0.700. Each slider "
                              "applies its value to HDMI-1 alone.");
}

// A ramp that no plain gamma describes, with the whole status text expected when its output is
// chosen.
struct CurveCase {
    const char *name;
    output_gamma::OutputRamp ramp;
    const char *status;
};

void PrintTo(const CurveCase &c, std::ostream *os) {
    *os << c.name;
}

class NoPlainGamma : public DisplayChooser, public ::testing::WithParamInterface<CurveCase> {};

// A calibration curve or a brightness cannot be saved as a Gamma entry: Save waits for a move.
TEST_P(NoPlainGamma, KeepsSaveAndLoginOffUntilAMoveSetsAPlainOne) {
    // The ramp is replaced before load, so the program never sees the fixture's plain one.
    display->ramps["HDMI-1"] = GetParam().ramp;
    load(false);
    choose(2);
    EXPECT_EQ(shown(), GetParam().status);
    EXPECT_FALSE(ui().button->isEnabled());
    EXPECT_FALSE(ui().loginButton->isEnabled());
    // Moving one channel is enough, because the move writes a new ramp for all three and nothing
    // of the old curve remains.
    QTest::keyClick(ui().ggamma, Qt::Key_Right);
    EXPECT_TRUE(ui().button->isEnabled());
    EXPECT_TRUE(ui().loginButton->isEnabled());
    EXPECT_TRUE(rampOf("HDMI-1").plain);
    // The state belongs to the chosen output, so the buttons have to be worked out again after a
    // change of choice.
    choose(1);
    EXPECT_TRUE(ui().button->isEnabled()) << "DUMMY0's ramp is a plain one";
    EXPECT_TRUE(ui().loginButton->isEnabled());
}

// Scaling each entry by 0.8 lowers the top of the curve but keeps its exponent. The nearest gamma
// is therefore still 2.200, while the ramp as a whole is not a plain one.
output_gamma::OutputRamp dimmed() {
    output_gamma::OutputRamp ramp = plainRamp(2.2f, 2.2f, 2.2f);
    for (auto *channel : {&ramp.red, &ramp.green, &ramp.blue})
        for (auto &entry : *channel)
            entry = std::uint16_t(entry * 0.8);
    return ramp;
}

INSTANTIATE_TEST_SUITE_P(
    Curves, NoPlainGamma,
    ::testing::Values(
        CurveCase{"Brightness", dimmed(),
                  "The gamma curve of HDMI-1 is no plain gamma (a calibration curve, or a "
                  "brightness other than 1); the sliders show the nearest gamma, red 2.640, green "
                  "2.640, blue 2.640. Save and Apply at login stay off for HDMI-1 until a slider "
                  "sets a plain gamma, as they would keep the gamma without the rest of the "
                  "curve."},
        CurveCase{"Unreadable",
                  {},
                  "The gamma of HDMI-1 cannot be read; the sliders show the neutral 1.000. Save "
                  "and Apply at login stay off for HDMI-1 until a slider sets its gamma."}),
    [](const auto &info) { return std::string(info.param.name); });

// xrandr takes any gamma; the sliders reach 0.10 to 5.00 and the server's Gamma 0.1 to 10. The
// configuration gives the screen no gamma: at the next start HDMI-1's own section is to give it
// all it shows now.
TEST_F(DisplayChooser, APlainGammaBeyondTheSlidersIsShownAsItIs) {
    display->ramps["HDMI-1"] = plainRamp(8.0f, 1.0f, 1.0f);
    load();
    choose(2);
    EXPECT_EQ(sliders(),
              (std::vector<float>{(1.2f * 8.0f + 1.2f + 1.2f) / 3, 1.2f * 8.0f, 1.2f, 1.2f}));
    EXPECT_EQ(ui().rgammaField->text(), "9.600");
    EXPECT_EQ(shown(), "HDMI-1 shows red 9.600, green 1.200, blue 1.200, beyond the sliders' "
                       "range of 0.100 to 5.000; they show the nearest they reach, and a move "
                       "brings HDMI-1 into that range.");
    ASSERT_TRUE(ui().button->isEnabled()) << "the server takes a Gamma of 9.6";
    ui().button->click();
    EXPECT_NE(readFile(paths.config).find("\tGamma\t\t9.600 1.200 1.200\n"), std::string::npos);
}

TEST_F(DisplayChooser, AGammaTheServerWouldRefuseIsKeptNowhereUntilAMoveBringsItIn) {
    display->ramps["HDMI-1"] = plainRamp(8.0f, 0.07f, 1.0f);
    load(false);
    choose(2);
    EXPECT_EQ(shown(), "HDMI-1 shows red 9.600, green 0.084, blue 1.200, beyond the sliders' "
                       "range of 0.100 to 5.000; they show the nearest they reach, and a move "
                       "brings HDMI-1 into that range. Save and Apply at login stay off for HDMI-1 "
                       "until then: the X server and xgamma take a gamma from 0.100 to 10.000 "
                       "only.");
    EXPECT_FALSE(ui().button->isEnabled());
    EXPECT_FALSE(ui().loginButton->isEnabled());
    // Red comes into range; green is still 0.070.
    QTest::keyClick(ui().rgamma, Qt::Key_Left);
    EXPECT_FALSE(ui().button->isEnabled());
    EXPECT_FALSE(ui().loginButton->isEnabled());
    QTest::keyClick(ui().gamma, Qt::Key_Left);
    EXPECT_TRUE(ui().button->isEnabled());
    EXPECT_TRUE(ui().loginButton->isEnabled());
}

TEST_F(DisplayChooser, AnOutputThatGoesOffReturnsTheChoiceToAllDisplays) {
    // A third output keeps two on after HDMI-1 goes, so the chooser stays in view and its new list
    // can be checked.
    display->add("DP-2", plainRamp(1, 1, 1));
    load();
    choose(2);
    // The outputs are in the order they were added, so position 1 is HDMI-1.
    display->on.erase(display->on.begin() + 1);
    loaded->controller.outputsChanged();
    EXPECT_EQ(chooser()->currentIndex(), 0);
    EXPECT_EQ(choices(), (Strings{"All displays", "DUMMY0 (primary)", "DP-2"}));
    EXPECT_EQ(sliders(), (std::vector<float>{1.2f, 1.2f, 1.2f, 1.2f}));
    EXPECT_EQ(shown(), "HDMI-1 is off or unplugged; the sliders are back on all displays, red "
                       "1.200, green 1.200, blue 1.200.");
    // A move after the fallback has to go through xgamma again, and not to the output that is
    // gone.
    QTest::keyClick(ui().rgamma, Qt::Key_Right);
    EXPECT_EQ(xgamma.calls(), (Strings{"-rgamma 1.210"}));
    // Plugged in again: the status line follows.
    display->add("HDMI-1", plainRamp(1, 1, 1));
    loaded->controller.outputsChanged();
    EXPECT_EQ(shown(), "HDMI-1 is on again; the sliders still set all displays, red 1.210, green "
                       "1.200, blue 1.200. Choose HDMI-1 under Display to set it alone.");
}

TEST_F(DisplayChooser, KeepsTheChoiceWhileItsOutputStaysAndHidesWithOneLeft) {
    display->add("DP-2", plainRamp(1, 1, 1));
    load();
    choose(3);
    // With HDMI-1 gone, DP-2 moves from index 3 to index 2. The choice must follow the output and
    // not the number, which is why its text is checked.
    display->on.erase(display->on.begin() + 1);
    loaded->controller.outputsChanged();
    EXPECT_EQ(chooser()->currentText().toStdString(), "DP-2");
    // Removes DUMMY0 and leaves DP-2 alone. The row made at the start is hidden, not deleted, so
    // it can come back below.
    display->on.erase(display->on.begin());
    loaded->controller.outputsChanged();
    EXPECT_FALSE(row()->isVisible());
    EXPECT_EQ(shown(), "Only one display is on now; the sliders are back on all displays, red "
                       "1.200, green 1.200, blue 1.200.");
    display->add("HDMI-1", plainRamp(1, 1, 1));
    loaded->controller.outputsChanged();
    EXPECT_TRUE(row()->isVisible()) << "a monitor plugged in again";
    EXPECT_EQ(shown(), "Several displays are on again; the sliders still set all displays, red "
                       "1.200, green 1.200, blue 1.200. Choose one under Display to set it "
                       "alone.");
}

TEST_F(DisplayChooser, AMoveTheServerRefusesIsTold) {
    load();
    choose(2);
    display->refusal = "the X server refused it (X error 8)";
    QTest::keyClick(ui().rgamma, Qt::Key_Right);
    EXPECT_EQ(shown(), "Red gamma 1.570 applied to HDMI-1.") << "before the server's answer";
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return shown() == "The gamma of HDMI-1 could not be set: the X server refused it (X "
                          "error 8).";
    }));
    EXPECT_FALSE(ui().button->isEnabled()) << "Save stays off while the output's gamma is unknown";
    display->refusal.clear();
    QTest::keyClick(ui().rgamma, Qt::Key_Right);
    EXPECT_TRUE(ui().button->isEnabled());
}

// Saved as root: the output's own Monitor section, here a new one at the end of the file. Its
// Gamma is what the monitor shows over the screen's gamma at the next start: here the
// configuration's 1.500. Red takes four decimals: 1.047 would show 1.5705, which is 1.571.
TEST_F(DisplayChooser, SaveWritesTheOutputsOwnSection) {
    writeFile(paths.config, monitorUsed("\tVertRefresh 50 - 90\n\tGamma 1.5\n"));
    load();
    choose(2);
    QTest::keyClick(ui().rgamma, Qt::Key_Right);
    ::testing::internal::CaptureStdout();
    ui().button->click();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(readFile(paths.config), monitorUsed("\tVertRefresh 50 - 90\n\tGamma 1.5\n") +
                                          "Section \"Monitor\"\n\tIdentifier\t\"HDMI-1\"\n"
                                          "\tGamma\t\t1.0467 0.720 0.560\nEndSection\n");
    EXPECT_EQ(shown(), "Saved red 1.047, green 0.720, blue 0.560 to the Monitor section "
                       "\"HDMI-1\" of " +
                           paths.config + "; the previous file is now " + paths.backup +
                           ". The section is new, added at the end of the file for HDMI-1. The X "
                           "server gives it to HDMI-1 when that output is on at the server's "
                           "start. The X server reads " +
                           paths.serverReads +
                           ", which is not this file: see \"Making the saved gamma last\" in "
                           "/usr/share/doc/gammatune/README.md.");
}

// Root's login entry would be root's own: Apply at login stays off, for every choice.
TEST_F(DisplayChooser, RunAsRootApplyAtLoginIsOffWithTheReason) {
    load(true);
    EXPECT_FALSE(ui().loginButton->isEnabled());
    // Only this sentence is searched for, since the rest of the status text is checked by other
    // tests.
    EXPECT_NE(shown().find(" Apply at login is off: running as root, it would write root's own "
                           "entry, not yours."),
              std::string::npos)
        << shown();
    choose(2);
    EXPECT_FALSE(ui().loginButton->isEnabled());
    // Running as root turns off the login entry only; Save still works.
    EXPECT_TRUE(ui().button->isEnabled());
}

TEST_F(DisplayChooser, LoginKeepsEachTargetsValuesInOneEntry) {
    load(false);
    const std::string entry = testUser(dir).loginEntry;
    // All displays keeps what each monitor shows: xgamma's 1.2, and HDMI-1's, which shows its
    // own 1.3/0.9/0.7 over it.
    ui().loginButton->click();
    EXPECT_FLOAT_EQ(login_entry::readLoginEntry(testUser(dir)).valuesFor("HDMI-1")->green, 1.08f);
    choose(2);
    EXPECT_TRUE(ui().noLoginButton->isEnabled()) << "the entry keeps HDMI-1's own";
    ui().loginButton->click();
    EXPECT_EQ(shown(), "Your login will apply red 1.560, green 1.080, blue 0.840 to HDMI-1: "
                       "written to " +
                           entry +
                           ". The keeper the entry starts gives it to HDMI-1 again each time "
                           "HDMI-1 is plugged in or turned on in your session.");
    EXPECT_TRUE(ui().noLoginButton->isEnabled());
    // All displays kept 1.2 and HDMI-1 what it shows: at login each shows what it shows now,
    // whatever the server gives either layer then.
    const login_entry::LoginGamma kept = login_entry::readLoginEntry(testUser(dir));
    EXPECT_FLOAT_EQ(kept.valuesFor("")->red, 1.2f);
    EXPECT_FLOAT_EQ(kept.valuesFor("HDMI-1")->red, 1.56f);

    ui().noLoginButton->click();
    EXPECT_EQ(shown(), "Your login no longer applies a gamma to HDMI-1; " + entry +
                           " keeps what it applies to the other displays.");
    EXPECT_FALSE(ui().noLoginButton->isEnabled());
    choose(0);
    EXPECT_TRUE(ui().noLoginButton->isEnabled());
    EXPECT_EQ(readFile(entry), login_entry::loginEntryText({1.2f, 1.2f, 1.2f}));
}

// Don't apply at login on all displays removes the entry, with what it keeps for single outputs,
// as the README and the manual say; for one output it takes out that output's value alone.
TEST_F(DisplayChooser, DontApplyAtLoginOnAllDisplaysRemovesTheWholeEntry) {
    load(false);
    const std::string entry = testUser(dir).loginEntry;
    ui().loginButton->click();
    choose(2);
    QTest::keyClick(ui().rgamma, Qt::Key_Right);
    ui().loginButton->click();
    choose(0);
    ASSERT_TRUE(login_entry::readLoginEntry(testUser(dir)).valuesFor("HDMI-1"));
    ui().noLoginButton->click();
    EXPECT_FALSE(std::filesystem::exists(entry)) << readFile(entry);
    EXPECT_EQ(shown(), "Your login no longer applies a gamma: removed " + entry + ".");
    EXPECT_FALSE(ui().noLoginButton->isEnabled());
}

} // namespace
