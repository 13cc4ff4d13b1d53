// SPDX-License-Identifier: MIT
#pragma once

// The operations of the window toolkit that the controller uses. Each one takes a control that
// may be missing (a null outlet): reading a missing slider gives 0.0, and setting a missing
// slider, enabling a missing button or centring a missing window does nothing.

class GammaSlider;
class QAbstractButton;
class QWidget;

namespace toolkit {

float readSlider(const GammaSlider *slider);
void setSlider(GammaSlider *slider, float value);
void enableButton(QAbstractButton *button);
void centreWindow(QWidget *window);

} // namespace toolkit
