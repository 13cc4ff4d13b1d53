// SPDX-License-Identifier: MIT
#include "GammaSlider.h"

#include "GammaSliderAccessible.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace shell {

namespace {
constexpr int kStepsPerUnit = 100;

// Installed before any slider exists: Qt keeps the accessible interface it first made for a
// widget, and QSlider's constructor already asks for one.
[[maybe_unused]] const bool accessibleInstalled = (GammaSliderAccessible::install(), true);

int positionFor(float value) {
    if (std::isnan(value))
        return static_cast<int>(std::lround(GammaSlider::kMinimum * kStepsPerUnit));
    const float clamped = std::clamp(value, GammaSlider::kMinimum, GammaSlider::kMaximum);
    return static_cast<int>(std::lround(clamped * kStepsPerUnit));
}
} // namespace

GammaSlider::GammaSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent) {
    setRange(positionFor(kMinimum), positionFor(kMaximum));
    setSingleStep(1);
    setPageStep(10);
    setTracking(true);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(50);
    setValue(positionFor(value_));
    // Every user action (keys, wheel, clicks, each move of a drag) comes through
    // actionTriggered with the new position already set; a value set from code does not.
    connect(this, &QAbstractSlider::actionTriggered, this, &GammaSlider::takeUserPosition);
}

bool GammaSlider::reaches(gamma_values::GammaTriple values) {
    return gamma_values::withinRange(values, kMinimum, kMaximum);
}

void GammaSlider::setGammaValue(float value) {
    value_ = value;
    {
        const QSignalBlocker quiet(this);
        setValue(positionFor(value));
    }
    update();
    announce();
}

// A step moves what the screen shows by its size: it starts from the value on the screen, which
// another program may have changed since the slider last showed it. A move to a place (a drag,
// Home, End) goes there whatever was shown.
void GammaSlider::takeUserPosition(int action) {
    const std::optional<int> step = stepOf(action);
    if (step && !pressed_) {
        emit aboutToStep();
        setSliderPosition(positionFor(value_) + *step);
    }
    const float value = static_cast<float>(sliderPosition()) / kStepsPerUnit;
    if (value == value_)
        return;
    value_ = value;
    announce();
    stepping_ = step.has_value();
    emit edited();
    stepping_ = false;
}

// How far a step action moves the handle, in positions, taken before the handle stops at an
// end of the scale; none for a move to a place.
std::optional<int> GammaSlider::stepOf(int action) const {
    switch (action) {
    case SliderSingleStepAdd:
        return singleStep();
    case SliderSingleStepSub:
        return -singleStep();
    case SliderPageStepAdd:
        return pageStep();
    case SliderPageStepSub:
        return -pageStep();
    case SliderMove:
        if (wheeling_)
            return sliderPosition() - value();
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// A press shows the screen first, so that a drag or a click beside the handle starts from it.
void GammaSlider::mousePressEvent(QMouseEvent *event) {
    emit engaged();
    pressed_ = true;
    QSlider::mousePressEvent(event);
}

void GammaSlider::mouseReleaseEvent(QMouseEvent *event) {
    QSlider::mouseReleaseEvent(event);
    pressed_ = false;
}

// A press gives the focus too, and shows the screen itself; so does the window's activation.
void GammaSlider::focusInEvent(QFocusEvent *event) {
    if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit engaged();
    QSlider::focusInEvent(event);
}

void GammaSlider::wheelEvent(QWheelEvent *event) {
    wheeling_ = true;
    QSlider::wheelEvent(event);
    wheeling_ = false;
}

void GammaSlider::announce() {
    emit gammaChanged(value_);
    QAccessibleValueChangeEvent change(this, double(value_));
    QAccessible::updateAccessibility(&change);
}

} // namespace shell
