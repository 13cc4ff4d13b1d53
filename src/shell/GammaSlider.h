// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_values/GammaTriple.h"

#include <QSlider>

#include <optional>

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

    // While edited() is emitted for a step (an arrow key, Page Up or Down, the wheel, a click
    // beside the handle): the step was taken from the value shown once aboutToStep's receivers
    // had shown the screen's.
    bool stepping() const { return stepping_; }

signals:
    // The value shown changed, from code or by the user.
    void gammaChanged(float value);
    // The user changed the value: by dragging, clicking, the wheel or the keyboard. Emitted
    // once for each change while the user drags, too.
    void edited();
    // A step is about to be taken, relative to the value shown: receivers may first show the
    // value on the screen now, which the step then starts from.
    void aboutToStep();
    // The user is about to act on the slider: it was pressed, or got the focus from the keyboard
    // (the window's activation, which gives the focus back, reads the screen itself).
    void engaged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void takeUserPosition(int action);
    std::optional<int> stepOf(int action) const;
    // Tells the value label and assistive technology that the value changed.
    void announce();

    float value_ = 1.0f;
    bool pressed_ = false;  // a mouse button holds the slider: the press showed the screen
    bool wheeling_ = false; // within a wheel event, whose move is a step
    bool stepping_ = false;
};

} // namespace shell
