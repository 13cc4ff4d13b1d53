// SPDX-License-Identifier: MIT
#include "GammaSlider.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// Exercises the gamma slider as code, keyboard, wheel, mouse and assistive technology use it. The
// slider keeps an exact float beside the whole-number handle position of a Qt slider, and the
// tests check that the two may differ. The fixture starts at 1.0 and counts edited signals: a
// value set from code must add none, while a user's change must add one.
class Slider : public ::testing::Test {
protected:
    Slider() {
        slider.resize(300, 30);
        slider.setGammaValue(1.0f);
    }
    shell::GammaSlider slider;
    QSignalSpy edits{&slider, &shell::GammaSlider::edited};
};

TEST_F(Slider, ValueSetFromCodeIsKeptExactlyAndDispatchesNothing) {
    QSignalSpy shown(&slider, &shell::GammaSlider::gammaChanged);
    // 1.2345 lies between two steps of 0.01, and the last three lie outside the scale of 0.1 to
    // 5.0; none may be rounded or clamped.
    for (float value : {1.2345f, 7.25f, 0.01f, -3.0f}) {
        slider.setGammaValue(value);
        EXPECT_EQ(slider.gammaValue(), value);
    }
    EXPECT_EQ(edits.count(), 0);
    // One signal for each of the four values. The fixture's own 1.0 is not counted, because this
    // spy was attached after it.
    EXPECT_EQ(shown.count(), 4);
}

TEST_F(Slider, HandleRestsAtTheEndForValuesOutsideTheScale) {
    slider.setGammaValue(7.25f);
    EXPECT_EQ(slider.sliderPosition(), slider.maximum());
    slider.setGammaValue(0.01f);
    EXPECT_EQ(slider.sliderPosition(), slider.minimum());
}

struct KeyCase {
    const char *name;
    float start;
    Qt::Key key;
    float expected;
};

void PrintTo(const KeyCase &c, std::ostream *os) {
    *os << c.name;
}

class SliderKeys : public Slider, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SliderKeys, EachKeyChangesTheValueAndDispatchesOnce) {
    slider.setGammaValue(GetParam().start);
    QTest::keyClick(&slider, GetParam().key);
    // Compares floats exactly, so a step from 1.3 must give the very float written as 1.31f,
    // without a rounding error from the addition.
    EXPECT_EQ(slider.gammaValue(), GetParam().expected);
    EXPECT_EQ(edits.count(), 1);
}

// In the last case the handle already rests at the maximum for 7.25, so End does not move it; the
// value must still become 5.0 and be dispatched once.
const KeyCase kKeys[] = {
    {"RightStepsUp", 1.3f, Qt::Key_Right, 1.31f},
    {"LeftStepsDown", 1.3f, Qt::Key_Left, 1.29f},
    {"PageUpStepsATenth", 1.0f, Qt::Key_PageUp, 1.1f},
    {"PageDownStepsATenth", 1.0f, Qt::Key_PageDown, 0.9f},
    {"HomeGoesToTheLowEnd", 2.0f, Qt::Key_Home, 0.1f},
    {"EndGoesToTheHighEnd", 2.0f, Qt::Key_End, 5.0f},
    {"EndFromBeyondTheScale", 7.25f, Qt::Key_End, 5.0f},
};

INSTANTIATE_TEST_SUITE_P(Keys, SliderKeys, ::testing::ValuesIn(kKeys),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Slider, KeyThatChangesNothingDispatchesNothing) {
    slider.setGammaValue(5.0f);
    QTest::keyClick(&slider, Qt::Key_End);
    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(edits.count(), 0);
}

TEST_F(Slider, WheelDispatchesOnce) {
    const QPointF centre(slider.width() / 2.0, slider.height() / 2.0);
    // An angle delta of 120 is one notch of an ordinary mouse wheel.
    QWheelEvent wheel(centre, slider.mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&slider, &wheel);
    EXPECT_EQ(edits.count(), 1);
    EXPECT_NE(slider.gammaValue(), 1.0f);
}

TEST_F(Slider, DraggingDispatchesAtEveryMove) {
    // The slider's own initStyleOption is protected, so the option is filled by hand; the style
    // needs range and position to tell where the handle is.
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    const QRect handle = slider.style()->subControlRect(QStyle::CC_Slider, &option,
                                                        QStyle::SC_SliderHandle, &slider);
    const QPoint grab = handle.center();
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, grab);
    // Each move goes 20 pixels further, giving three edits. The press at the handle's centre and
    // the release at the last position must add none.
    for (int dx : {20, 40, 60}) {
        const QPointF at(grab.x() + dx, grab.y());
        QMouseEvent move(QEvent::MouseMove, at, slider.mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&slider, &move);
    }
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, grab + QPoint(60, 0));
    EXPECT_EQ(edits.count(), 3);
    EXPECT_GT(slider.gammaValue(), 1.0f);
}

} // namespace

namespace {

TEST_F(Slider, AssistiveTechnologySeesTheGammaItself) {
    slider.setGammaValue(1.3f);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&slider);
    ASSERT_NE(accessible, nullptr);
    QAccessibleValueInterface *value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    // The float is widened before comparing, because double(1.3f) is not the same number as the
    // double 1.3.
    EXPECT_EQ(value->currentValue().toDouble(), double(1.3f));
    EXPECT_EQ(accessible->text(QAccessible::Value), "1.300");
    EXPECT_EQ(value->minimumValue().toDouble(), double(0.1f));
    EXPECT_EQ(value->maximumValue().toDouble(), double(5.0f));
    EXPECT_EQ(edits.count(), 0);

    value->setCurrentValue(2.0);
    EXPECT_EQ(slider.gammaValue(), 2.0f);
    EXPECT_EQ(edits.count(), 1) << "a value set by assistive technology is the user's change";
}

} // namespace
