// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_values/GammaTriple.h"

#include <QSlider>

namespace shell {

// A slider over gamma values. It holds an exact single-precision value; its handle shows that
// value on a scale from 0.10 to 5.00 in steps of 0.01. A value set from code is kept exactly,
// also outside the scale, where the handle rests at the nearer end.
class GammaSlider : public QSlider {
    Q_OBJECT
public:
    static constexpr float kMinimum = 0.10f;
    static constexpr float kMaximum = 5.00f;

    explicit GammaSlider(QWidget *parent = nullptr);

    // Whether every channel, to three decimals, lies on the scale.
    static bool reaches(gamma_values::GammaTriple values);

    float gammaValue() const { return value_; }

    // Shows the value; it is not taken as a user's change, so edited() is not emitted.
    void setGammaValue(float value);

signals:
    // The value shown changed, from code or by the user.
    void gammaChanged(float value);
    // The user changed the value: by dragging, clicking, the wheel or the keyboard. Emitted
    // once for each change while the user drags, too.
    void edited();

private:
    void takeUserPosition(int action);
    // Tells the value label and assistive technology that the value changed.
    void announce();

    float value_ = 1.0f;
};

} // namespace shell
