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

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;
using gamma_values::GammaTriple;

std::vector<float> triple(GammaTriple t) {
    return {t.red, t.green, t.blue};
}

TEST(GammaHistory, GoesBackStepByStepToTheStartAndForwardAgain) {
    shell::GammaHistory history({1.3f, 0.9f, 0.7f});
    EXPECT_FALSE(history.canUndo());
    history.record({1.0f, 1.0f, 1.0f}, false);
    history.record({1.0f, 1.0f, 1.0f}, false); // the same gamma: no step
    history.record({2.0f, 1.0f, 1.0f}, false);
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
    for (float red : {1.1f, 1.2f, 1.3f})
        history.record({red, 1.0f, 1.0f}, true);
    history.closeStep();
    // The next drag right after is a step of its own.
    history.record({1.4f, 1.0f, 1.0f}, true);
    EXPECT_EQ(triple(*history.undo()), triple({1.3f, 1.0f, 1.0f}));
    EXPECT_EQ(triple(*history.undo()), triple({1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(history.canUndo());
}

class Undo : public ::testing::Test {
protected:
    Undo() { writeFile(paths.config, monitorUsed("\tVertRefresh 50 - 90\n")); }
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
    StandInXgamma xgamma{"-> Red  1.300, Green  0.900, Blue  0.700\n"};
    std::unique_ptr<shell::LoadedInterface> loaded;
};

// The Gamma slider has the focus at start: one stray arrow key sets every channel alike.
TEST_F(Undo, GivesBackTheGammaAtStartAfterAStrayKey) {
    load();
    EXPECT_FALSE(ui().undoAction->isEnabled());
    ASSERT_EQ(QApplication::focusWidget(), ui().gamma);
    QTest::keyClick(ui().gamma, Qt::Key_Right);
    EXPECT_EQ(channels(), (std::vector<float>{0.98f, 0.98f, 0.98f}));
    EXPECT_TRUE(ui().undoAction->isEnabled());
    LogCapture log;
    undo();
    EXPECT_EQ(channels(), (std::vector<float>{1.3f, 0.9f, 0.7f}));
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
    EXPECT_EQ(xgamma.calls().back(), "-gamma 0.980");
    EXPECT_EQ(shown(), "Redone: red 0.980, green 0.980, blue 0.980 applied again.");
}

TEST_F(Undo, TakesBackADragAsOneAndATypedValueAndResetEachAsOne) {
    load();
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
    ui().gamma->setFocus();
    undo();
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

} // namespace
