// SPDX-License-Identifier: MIT
#include "GammaSlider.h"

#include "GammaSliderAccessible.h"

#include <QAccessible>
#include <QSignalBlocker>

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

void GammaSlider::takeUserPosition(int) {
    const float value = static_cast<float>(sliderPosition()) / kStepsPerUnit;
    if (value == value_)
        return;
    value_ = value;
    announce();
    emit edited();
}

void GammaSlider::announce() {
    emit gammaChanged(value_);
    QAccessibleValueChangeEvent change(this, double(value_));
    QAccessible::updateAccessibility(&change);
}

} // namespace shell
