// SPDX-License-Identifier: MIT
#include "Toolkit.h"

#include "GammaSlider.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace toolkit {

float readSlider(const GammaSlider *slider) {
    return slider ? slider->gammaValue() : 0.0f;
}

void setSlider(GammaSlider *slider, float value) {
    if (slider)
        slider->setGammaValue(value);
}

void enableButton(QAbstractButton *button) {
    if (button)
        button->setEnabled(true);
}

void centreWindow(QWidget *window) {
    if (!window)
        return;
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace toolkit
