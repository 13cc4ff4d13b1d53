// SPDX-License-Identifier: MIT
// Undo and Redo: each change of the gamma taken back, a drag as one, back to the gamma at start,
// for all displays and for each output on its own; each step applied as a move is.
#include "GammaHistory.h"
#include "LoadedInterface.h"
#include "support/Configurations.h"
#include "support/FakeOutputs.h"
#include "support/LogCapture.h"
#include "support/StandInXgamma.h"
#include "support/TempDir.h"
#include "support/TestUser.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;
using gamma_values::GammaTriple;

// Flattens a triple to red, green, blue in that order, so EXPECT_EQ compares it with a plain list
// and prints the values on a mismatch.
std::vector<float> triple(GammaTriple t) {
    return {t.red, t.green, t.blue};
}

TEST(GammaHistory, GoesBackStepByStepToTheStartAndForwardAgain) {
    shell::GammaHistory history({1.3f, 0.9f, 0.7f});
    EXPECT_FALSE(history.canUndo());
    // With false as the second argument, each gamma that differs from the current one becomes a
    // step of its own.
    history.record({1.0f, 1.0f, 1.0f}, false);
    history.record({1.0f, 1.0f, 1.0f}, false); // the same gamma: no step
    history.record({2.0f, 1.0f, 1.0f}, false);
    // The result is dereferenced, so a step must be there to undo; at the start undo() returns
    // something that tests false instead.
    EXPECT_EQ(triple(*history.undo()), triple({1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(triple(*history.undo()), triple({1.3f, 0.9f, 0.7f}));
    EXPECT_FALSE(history.undo()) << "undo went past the start";
    EXPECT_EQ(triple(*history.redo()), triple({1.0f, 1.0f, 1.0f}));
    // A new change drops what was undone.
    history.record({0.5f, 0.5f, 0.5f}, false);
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(triple(*history.undo()), triple({1.0f, 1.0f, 1.0f}));
}

TEST(GammaHistory, TakesTheMovesOfOneDragAsOneStep) {
    shell::GammaHistory history({1.0f, 1.0f, 1.0f});
    // With true, moves join the step that is still open: 1.1 and 1.2 are passed over and only 1.3
    // remains as its end, until closeStep().
    for (float red : {1.1f, 1.2f, 1.3f})
        history.record({red, 1.0f, 1.0f}, true);
    history.closeStep();
    // The next drag right after is a step of its own.
    history.record({1.4f, 1.0f, 1.0f}, true);
    // From 1.4 the first undo lands on 1.3, where the first drag ended, and the second on 1.0,
    // where it began.
    EXPECT_EQ(triple(*history.undo()), triple({1.3f, 1.0f, 1.0f}));
    EXPECT_EQ(triple(*history.undo()), triple({1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(history.canUndo());
}

class Undo : public ::testing::Test {
protected:
    explicit Undo(const std::string &xgammaReply = "-> Red  1.300, Green  0.900, Blue  0.700\n")
        : xgamma(xgammaReply) {
        writeFile(paths.config, monitorUsed("\tVertRefresh 50 - 90\n"));
    }
    void load(std::unique_ptr<output_gamma::Outputs> outputs = nullptr) {
        loaded = std::make_unique<shell::LoadedInterface>(
            paths, testUser(dir), std::nullopt, save_client::PrivilegedSaver{}, std::move(outputs));
        loaded->window.show();
        QApplication::setActiveWindow(&loaded->window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&loaded->window));
    }
    Ui::MainWindow &ui() { return loaded->ui; }
    std::vector<float> channels() {
        return {ui().rgamma->gammaValue(), ui().ggamma->gammaValue(), ui().bgamma->gammaValue()};
    }
    std::string shown() { return ui().status->accessibleDescription().toStdString(); }
    void undo() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier); }
    void redo() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                        Qt::ControlModifier | Qt::ShiftModifier);
    }

    TempDir dir;
    config_save::ConfigPaths paths = config_save::pathsFor(dir.file("XF86Config-4"));
    StandInXgamma xgamma;
    std::unique_ptr<shell::LoadedInterface> loaded;
};

// The same with xgamma's gamma neutral at start, so that a ramp is what its monitor shows.
class UndoOverNeutral : public Undo {
protected:
    UndoOverNeutral() : Undo("-> Red  1.000, Green  1.000, Blue  1.000\n") {}
};

// The Gamma slider has the focus at start: one stray arrow key sets every channel alike.
TEST_F(Undo, GivesBackTheGammaAtStartAfterAStrayKey) {
    load();
    EXPECT_FALSE(ui().undoAction->isEnabled());
    ASSERT_EQ(QApplication::focusWidget(), ui().gamma);
    QTest::keyClick(ui().gamma, Qt::Key_Right);
    // The combined slider starts at the mean, 2.9 / 3 = 0.967. One step of 0.01 lands on 0.98
    // rather than 0.977, as steps end on whole hundredths.
    EXPECT_EQ(channels(), (std::vector<float>{0.98f, 0.98f, 0.98f}));
    EXPECT_TRUE(ui().undoAction->isEnabled());
    // Capturing starts after the arrow key, so the log holds the lines of the undo alone, while
    // xgamma.calls() also has the key's own call.
    LogCapture log;
    undo();
    EXPECT_EQ(channels(), (std::vector<float>{1.3f, 0.9f, 0.7f}));
    // The channels at start differ from each other, so going back takes one call for each; a
    // single -gamma could not express them.
    EXPECT_EQ(xgamma.calls(),
              (Strings{"-gamma 0.980", "-rgamma 1.300", "-ggamma 0.900", "-bgamma 0.700"}));
    EXPECT_EQ(log.texts(QtInfoMsg), (Strings{"xgamma -rgamma 1.300", "Setting rgamma to 1.300",
                                             "xgamma -ggamma 0.900", "Setting ggamma to 0.900",
                                             "xgamma -bgamma 0.700", "Setting bgamma to 0.700"}));
    EXPECT_EQ(shown(), "Undone: red 1.300, green 0.900, blue 0.700 applied again.");
    EXPECT_FALSE(ui().undoAction->isEnabled()) << "undo goes no further than the start";
    ASSERT_TRUE(ui().redoAction->isEnabled());
    redo();
    EXPECT_EQ(channels(), (std::vector<float>{0.98f, 0.98f, 0.98f}));
    // Here the three channels are equal, and the redo goes out as one combined call.
    EXPECT_EQ(xgamma.calls().back(), "-gamma 0.980");
    EXPECT_EQ(shown(), "Redone: red 0.980, green 0.980, blue 0.980 applied again.");
}

TEST_F(Undo, TakesBackADragAsOneAndATypedValueAndResetEachAsOne) {
    load();
    // Holding the slider down makes the five steps of 0.01 a drag, 1.30 to 1.35; letting go ends
    // the step.
    ui().rgamma->setSliderDown(true);
    for (int i = 0; i < 5; ++i)
        ui().rgamma->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ui().rgamma->setSliderDown(false);
    EXPECT_FLOAT_EQ(ui().rgamma->gammaValue(), 1.35f);
    ui().bgammaField->setFocus();
    ui().bgammaField->selectAll();
    QTest::keyClicks(ui().bgammaField, "2.5");
    QTest::keyClick(ui().bgammaField, Qt::Key_Return);
    EXPECT_FLOAT_EQ(ui().bgamma->gammaValue(), 2.5f);
    QTest::keyClick(&loaded->window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(channels(), (std::vector<float>{1.0f, 1.0f, 1.0f}));
    // Moves the focus out of the text field, since Qt's text fields have a Ctrl+Z of their own.
    ui().gamma->setFocus();
    undo();
    // The undos peel off the changes in reverse: first the reset, then the typed blue (2.5 to
    // 0.7), then the whole drag (1.35 to 1.3).
    EXPECT_EQ(channels(), (std::vector<float>{1.35f, 0.9f, 2.5f}));
    undo();
    EXPECT_EQ(channels(), (std::vector<float>{1.35f, 0.9f, 0.7f}));
    undo();
    EXPECT_EQ(channels(), (std::vector<float>{1.3f, 0.9f, 0.7f}));
    EXPECT_FALSE(ui().undoAction->isEnabled());
}

// The Gamma field is the user's own: a channel's move leaves it, and each step taken back or
// done again shows it where it stood at that step.
TEST_F(Undo, TheGammaFieldShowsWhereItStoodAtEachStep) {
    load();
    const QString mean = ui().gammaField->text();
    EXPECT_EQ(mean, "0.967") << "the channels' mean at start";
    QTest::keyClick(ui().gamma, Qt::Key_PageUp);
    EXPECT_EQ(ui().gammaField->text(), "1.070");
    QTest::keyClick(ui().rgamma, Qt::Key_Right);
    EXPECT_EQ(ui().gammaField->text(), "1.070") << "a channel's move leaves it";
    ui().gamma->setFocus();
    undo();
    EXPECT_EQ(channels(), (std::vector<float>{1.07f, 1.07f, 1.07f}));
    EXPECT_EQ(ui().gammaField->text(), "1.070");
    undo();
    EXPECT_EQ(ui().gammaField->text(), mean);
    redo();
    redo();
    EXPECT_EQ(ui().rgammaField->text(), "1.080");
    EXPECT_EQ(ui().gammaField->text(), "1.070");
}

// Each output's steps are its own; those of all displays hold both layers, so that Undo gives
// every monitor back what it showed, xgamma's gamma and each output's own ramp.
TEST_F(Undo, KeepsTheStepsOfEachOutputApartAndBothLayers) {
    auto display = std::make_shared<FakeDisplay>();
    display->add("DUMMY0", plainRamp(1, 1, 1), true);
    display->add("HDMI-1", plainRamp(1.2f, 1.1f, 1.0f), false);
    load(std::make_unique<FakeOutputs>(display));
    const auto rampOf = [&display](const std::string &output) {
        return triple(output_gamma::readRamp(display->ramps.at(output)).gamma);
    };
    // All displays: red 1.31 through xgamma, and HDMI-1 even with DUMMY0.
    QTest::keyClick(ui().rgamma, Qt::Key_Right);
    EXPECT_EQ(rampOf("HDMI-1"), (std::vector<float>{1.0f, 1.0f, 1.0f}));
    QComboBox *chooser = loaded->controller.display;
    chooser->setCurrentIndex(2);
    loaded->controller.chooseDisplay(chooser);
    EXPECT_FALSE(ui().undoAction->isEnabled()) << "HDMI-1 has no steps of its own yet";
    QTest::keyClick(ui().ggamma, Qt::Key_Right);
    EXPECT_NEAR(0.9 * rampOf("HDMI-1")[1], 0.91, 0.0005);
    ui().ggamma->setFocus();
    undo();
    EXPECT_EQ(rampOf("HDMI-1"), (std::vector<float>{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(shown(), "Undone: red 1.310, green 0.900, blue 0.700 applied to HDMI-1 again.");
    chooser->setCurrentIndex(0);
    loaded->controller.chooseDisplay(chooser);
    EXPECT_TRUE(ui().undoAction->isEnabled());
    undo();
    EXPECT_EQ(xgamma.calls(), (Strings{"-rgamma 1.310", "-rgamma 1.300"}));
    EXPECT_EQ(rampOf("HDMI-1"), (std::vector<float>{1.2f, 1.1f, 1.0f}));
    EXPECT_EQ(channels(), (std::vector<float>{1.3f, 0.9f, 0.7f}));
    redo();
    EXPECT_EQ(rampOf("HDMI-1"), (std::vector<float>{1.0f, 1.0f, 1.0f}));
}

// Undo on all displays goes back to what each monitor showed right before that step: a change of
// one monitor alone in between is not lost, and can still be undone on that monitor; a monitor
// that came on since keeps what it shows.
TEST_F(UndoOverNeutral, OnAllDisplaysGoesBackToWhatEachMonitorShowedBeforeTheStep) {
    auto display = std::make_shared<FakeDisplay>();
    display->add("DUMMY0", plainRamp(1, 1, 1), true);
    display->add("DUMMY1", plainRamp(1.3f, 0.9f, 0.7f), false);
    load(std::make_unique<FakeOutputs>(display));
    const auto rampOf = [&display](const std::string &output) {
        return triple(output_gamma::readRamp(display->ramps.at(output)).gamma);
    };
    QComboBox *chooser = loaded->controller.display;
    const auto choose = [&](int index) {
        chooser->setCurrentIndex(index);
        loaded->controller.chooseDisplay(chooser);
    };
    choose(2);
    QTest::keyClick(ui().rgamma, Qt::Key_Right);
    EXPECT_EQ(rampOf("DUMMY1"), (std::vector<float>{1.31f, 0.9f, 0.7f}));
    choose(0);
    QTest::keyClick(ui().gamma, Qt::Key_Right);
    EXPECT_EQ(rampOf("DUMMY1"), (std::vector<float>{1.0f, 1.0f, 1.0f}));
    // DUMMY2 comes on after the step, with a ramp of its own.
    display->add("DUMMY2", plainRamp(1.2f, 1.2f, 1.2f), false);
    loaded->controller.outputsChanged();
    ui().gamma->setFocus();
    undo();
    EXPECT_EQ(rampOf("DUMMY1"), (std::vector<float>{1.31f, 0.9f, 0.7f}))
        << "the change of DUMMY1 alone was lost";
    EXPECT_EQ(rampOf("DUMMY0"), (std::vector<float>{1.0f, 1.0f, 1.0f}));
    std::vector<float> dummy2 = rampOf("DUMMY2");
    EXPECT_NEAR(dummy2[0], 1.01f * 1.2f, 0.0015f) << "DUMMY2 did not keep what it showed";
    redo();
    EXPECT_EQ(rampOf("DUMMY1"), (std::vector<float>{1.0f, 1.0f, 1.0f}));
    undo();
    choose(2);
    ASSERT_TRUE(ui().undoAction->isEnabled()) << "DUMMY1's own step is gone";
    ui().rgamma->setFocus();
    undo();
    EXPECT_EQ(rampOf("DUMMY1"), (std::vector<float>{1.3f, 0.9f, 0.7f}));
}

// Undo on one monitor gives its curve back byte for byte, and Save the state it had with it.
TEST_F(UndoOverNeutral, OnOneMonitorGivesItsCurveBackAsItWas) {
    auto display = std::make_shared<FakeDisplay>();
    display->add("DUMMY0", plainRamp(1, 1, 1), true);
    output_gamma::OutputRamp linear;
    for (int i = 0; i < 256; ++i) {
        const auto level = std::uint16_t(65535 * (0.1 + 0.8 * i / 255.0));
        linear.red.push_back(level);
        linear.green.push_back(level);
        linear.blue.push_back(level);
    }
    display->add("DUMMY1", linear, false);
    load(std::make_unique<FakeOutputs>(display));
    QComboBox *chooser = loaded->controller.display;
    chooser->setCurrentIndex(2);
    loaded->controller.chooseDisplay(chooser);
    EXPECT_FALSE(ui().button->isEnabled()) << "a curve no Gamma line keeps";
    QTest::keyClick(ui().rgamma, Qt::Key_Right);
    EXPECT_TRUE(ui().button->isEnabled());
    EXPECT_NE(display->ramps.at("DUMMY1").red, linear.red);
    ui().rgamma->setFocus();
    undo();
    EXPECT_EQ(display->ramps.at("DUMMY1").red, linear.red);
    EXPECT_EQ(display->ramps.at("DUMMY1").green, linear.green);
    EXPECT_EQ(display->ramps.at("DUMMY1").blue, linear.blue);
    EXPECT_FALSE(ui().button->isEnabled()) << "Save is on for a gamma the monitor never had";
    redo();
    EXPECT_TRUE(ui().button->isEnabled());
}

// Both layers are read again before each change: what another program set is followed, and
// the status line says so.
TEST_F(UndoOverNeutral, EachChangeFollowsWhatAnotherProgramSet) {
    auto display = std::make_shared<FakeDisplay>();
    display->add("DUMMY0", plainRamp(1, 1, 1), true);
    display->add("DUMMY1", plainRamp(1, 1, 1), false);
    display->screen = GammaTriple{1.0f, 1.0f, 1.0f};
    load(std::make_unique<FakeOutputs>(display));
    // `xgamma -gamma 1.5` by another program: a step of red starts from what red shows, and
    // leaves green and blue as they show.
    display->screen = GammaTriple{1.5f, 1.5f, 1.5f};
    QTest::keyClick(ui().rgamma, Qt::Key_Right);
    EXPECT_EQ(channels(), (std::vector<float>{1.51f, 1.5f, 1.5f}));
    EXPECT_EQ(xgamma.calls(), (Strings{"-rgamma 1.510"}));
    EXPECT_EQ(shown().rfind("Another program had changed the gamma since; the sliders follow what "
                            "the monitors show now.",
                            0),
              0u)
        << shown();
    // With DUMMY1 chosen, `xgamma -gamma 0.7`: Reset makes DUMMY1 show the neutral gamma.
    display->screen = GammaTriple{1.51f, 1.5f, 1.5f};
    QComboBox *chooser = loaded->controller.display;
    chooser->setCurrentIndex(2);
    loaded->controller.chooseDisplay(chooser);
    display->screen = GammaTriple{0.7f, 0.7f, 0.7f};
    QTest::keyClick(&loaded->window, Qt::Key_0, Qt::ControlModifier);
    const GammaTriple own = output_gamma::readRamp(display->ramps.at("DUMMY1")).gamma;
    EXPECT_NEAR(0.7 * own.red, 1.0, 0.001);
    EXPECT_NEAR(0.7 * own.blue, 1.0, 0.001);
    EXPECT_NE(shown().find("Another program had changed the gamma of DUMMY1 since"),
              std::string::npos)
        << shown();
}

// The focus coming to a slider from the keyboard reads both layers, so that the slider shows
// the screen before the user acts, and says so.
TEST_F(UndoOverNeutral, TheFocusShowsTheScreenBeforeTheUserActs) {
    auto display = std::make_shared<FakeDisplay>();
    display->add("DUMMY0", plainRamp(1, 1, 1), true);
    display->add("DUMMY1", plainRamp(1, 1, 1), false);
    display->screen = GammaTriple{1.0f, 1.0f, 1.0f};
    load(std::make_unique<FakeOutputs>(display));
    display->screen = GammaTriple{1.2f, 0.9f, 1.2f};
    const int reads = display->screenReads;
    ui().ggamma->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(channels(), (std::vector<float>{1.2f, 0.9f, 1.2f}));
    EXPECT_EQ(display->screenReads, reads + 1);
    EXPECT_EQ(shown(), "Another program had changed the gamma since; the sliders follow what the "
                       "monitors show now.");
    EXPECT_TRUE(xgamma.calls().empty()) << "the focus set a gamma";
}

struct StepCase {
    const char *name;
    const char *start; // what xgamma says at start
    float outside;     // the gamma another program then sets, `xgamma -gamma OUTSIDE`
    int slider;        // 0 the Gamma slider, 1 red, 2 green, 3 blue
    int key;           // 0: the wheel, one notch up
    const char *applied;
    std::vector<float> channels;
};

void PrintTo(const StepCase &c, std::ostream *os) {
    *os << c.name;
}

class StepAfterOutsideChange : public Undo, public ::testing::WithParamInterface<StepCase> {
protected:
    StepAfterOutsideChange() : Undo(GetParam().start) {}
    shell::GammaSlider *slider() {
        shell::GammaSlider *sliders[] = {ui().gamma, ui().rgamma, ui().ggamma, ui().bgamma};
        return sliders[GetParam().slider];
    }
};

// A step (an arrow key, Page Up or Down, the wheel) moves what the screen shows by its size, so
// that it starts from what another program set since; a move to a place (Home, End) goes there.
// Both layers are read once for it.
TEST_P(StepAfterOutsideChange, StartsFromWhatTheScreenShows) {
    const StepCase &c = GetParam();
    auto display = std::make_shared<FakeDisplay>();
    display->add("DUMMY0", plainRamp(1, 1, 1), true);
    display->add("DUMMY1", plainRamp(1, 1, 1), false);
    load(std::make_unique<FakeOutputs>(display));
    display->screen = GammaTriple{c.outside, c.outside, c.outside};
    const int reads = display->screenReads;
    if (c.key) {
        QTest::keyClick(slider(), Qt::Key(c.key));
    } else {
        const QPointF at(slider()->width() / 2.0, slider()->height() / 2.0);
        QWheelEvent notch(at, slider()->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider(), &notch);
    }
    EXPECT_EQ(xgamma.calls(), Strings{c.applied});
    EXPECT_EQ(channels(), c.channels);
    EXPECT_EQ(display->screenReads, reads + 1) << "the layers were not read once for the step";
    EXPECT_EQ(shown().rfind("Another program had changed the gamma since", 0), 0u) << shown();
}

const StepCase kSteps[] = {
    {"RightOnRed",
     "-> Red  1.000, Green  1.000, Blue  1.000\n",
     1.2f,
     1,
     Qt::Key_Right,
     "-rgamma 1.210",
     {1.21f, 1.2f, 1.2f}},
    {"RightOnRedAgain",
     "-> Red  1.010, Green  1.200, Blue  1.200\n",
     1.4f,
     1,
     Qt::Key_Right,
     "-rgamma 1.410",
     {1.41f, 1.4f, 1.4f}},
    {"RightOnGamma",
     "-> Red  1.000, Green  1.000, Blue  1.000\n",
     0.7f,
     0,
     Qt::Key_Right,
     "-gamma 0.710",
     {0.71f, 0.71f, 0.71f}},
    {"LeftOnGreen",
     "-> Red  1.300, Green  0.900, Blue  0.700\n",
     1.2f,
     2,
     Qt::Key_Left,
     "-ggamma 1.190",
     {1.2f, 1.19f, 1.2f}},
    {"PageUpOnBlue",
     "-> Red  1.000, Green  1.000, Blue  1.000\n",
     1.2f,
     3,
     Qt::Key_PageUp,
     "-bgamma 1.300",
     {1.2f, 1.2f, 1.3f}},
    {"PageDownOnGamma",
     "-> Red  2.000, Green  2.000, Blue  2.000\n",
     0.7f,
     0,
     Qt::Key_PageDown,
     "-gamma 0.600",
     {0.6f, 0.6f, 0.6f}},
    {"WheelOnRed",
     "-> Red  1.000, Green  1.000, Blue  1.000\n",
     1.2f,
     1,
     0,
     "-rgamma 1.230",
     {1.23f, 1.2f, 1.2f}},
    {"HomeGoesToTheEnd",
     "-> Red  1.000, Green  1.000, Blue  1.000\n",
     1.2f,
     1,
     Qt::Key_Home,
     "-rgamma 0.100",
     {0.1f, 1.2f, 1.2f}},
    {"EndGoesToTheEnd",
     "-> Red  1.000, Green  1.000, Blue  1.000\n",
     0.7f,
     2,
     Qt::Key_End,
     "-ggamma 5.000",
     {0.7f, 5.0f, 0.7f}},
};
INSTANTIATE_TEST_SUITE_P(Keys, StepAfterOutsideChange, ::testing::ValuesIn(kSteps),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
