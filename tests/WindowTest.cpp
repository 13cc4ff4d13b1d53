// SPDX-License-Identifier: MIT
#include "LoadedInterface.h"
#include "support/LogCapture.h"
#include "support/StandInXgamma.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Window : public ::testing::Test {
protected:
    Window() {
        // The section has no Gamma line, so a save has to insert one.
        writeFile(paths.config, "Section \"Monitor\"\n\tVertRefresh 50 - 90\nEndSection\n");
        loaded = std::make_unique<LoadedInterface>(paths);
        loaded->window.show();
        QApplication::setActiveWindow(&loaded->window);
        // Focus and Alt shortcuts work only in an active window, and activation arrives through
        // the event loop.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&loaded->window));
    }

    TempDir dir;
    config::ConfigPaths paths = config::pathsFor(dir.file("XF86Config-4"));
    StandInXgamma xgamma{"-> Red  1.300, Green  0.900, Blue  0.700\n"};
    std::unique_ptr<LoadedInterface> loaded;
    Ui::MainWindow &ui() { return loaded->ui; }
};

TEST_F(Window, LoadsWithTheDisplaysGammaAndItsValues) {
    EXPECT_EQ(loaded->window.windowTitle(), "Display Gamma");
    EXPECT_EQ(ui().rgamma->gammaValue(), 1.3f);
    EXPECT_EQ(ui().rgammaValue->text(), "1.300");
    EXPECT_EQ(ui().ggammaValue->text(), "0.900");
    EXPECT_EQ(ui().bgammaValue->text(), "0.700");
    // The overall value is the mean of the channels: (1.3 + 0.9 + 0.7) / 3 = 0.967.
    EXPECT_EQ(ui().gammaValue->text(), "0.967");
    EXPECT_TRUE(ui().button->isEnabled());
}

TEST_F(Window, EachMnemonicFocusesItsSlider) {
    const std::pair<Qt::Key, QWidget *> mnemonics[] = {{Qt::Key_R, ui().rgamma},
                                                       {Qt::Key_E, ui().ggamma},
                                                       {Qt::Key_B, ui().bgamma},
                                                       {Qt::Key_G, ui().gamma}};
    for (const auto &[key, slider] : mnemonics) {
        QTest::keyClick(&loaded->window, key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), slider) << char(key);
    }
}

TEST_F(Window, EachSliderDispatchesItsOwnAction) {
    ui().rgamma->setFocus();
    QTest::keyClick(ui().rgamma, Qt::Key_Right);
    QTest::keyClick(ui().ggamma, Qt::Key_Left);
    QTest::keyClick(ui().bgamma, Qt::Key_PageUp);
    QTest::keyClick(ui().gamma, Qt::Key_End);
    // An arrow key moves a slider by 0.010 and Page Up by 0.100, so blue goes from 0.700 to 0.800;
    // End jumps to the maximum, 5.000.
    EXPECT_EQ(xgamma.calls(), (std::vector<std::string>{"-rgamma 1.310", "-ggamma 0.890",
                                                        "-bgamma 0.800", "-gamma 5.000"}));
    // Moving the overall slider carries the channels along, so red leaves 1.310 for 5.000.
    EXPECT_EQ(ui().rgammaValue->text(), "5.000");
}

TEST_F(Window, AltSSavesTheChannels) {
    QTest::keyClick(ui().rgamma, Qt::Key_Right);
    // Taken after the red step to 1.310, so only a write that follows Alt+S can end the wait
    // below.
    const std::string before = readFile(paths.config);
    QTest::keyClick(&loaded->window, Qt::Key_S, Qt::AltModifier);
    // A mnemonic presses the button the way a click does, after a short animation.
    EXPECT_TRUE(QTest::qWaitFor([&] { return readFile(paths.config) != before; }, 2000));
    // The new line goes in just before EndSection, and the existing lines keep their bytes.
    EXPECT_EQ(
        readFile(paths.config),
        "Section \"Monitor\"\n\tVertRefresh 50 - 90\n\tGamma\t\t1.310 0.900 0.700\nEndSection\n");
}

TEST_F(Window, SlidersAreNamedForScreenReadersAndExplained) {
    const std::pair<GammaSlider *, QString> names[] = {{ui().gamma, "Gamma"},
                                                       {ui().rgamma, "Red gamma"},
                                                       {ui().ggamma, "Green gamma"},
                                                       {ui().bgamma, "Blue gamma"}};
    for (const auto &[slider, name] : names) {
        EXPECT_EQ(slider->accessibleName(), name);
        EXPECT_FALSE(slider->toolTip().isEmpty()) << name.toStdString();
    }
}

TEST_F(Window, TabGoesFromTopToBottom) {
    ui().gamma->setFocus();
    std::vector<QWidget *> order{QApplication::focusWidget()};
    for (int i = 0; i < 4; ++i) {
        // Each Tab goes to whichever widget holds the focus now, so the list records the real
        // focus chain: the starting slider plus four moves, ending on the button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(order, (std::vector<QWidget *>{ui().gamma, ui().rgamma, ui().ggamma, ui().bgamma,
                                             ui().button}));
}

} // namespace
