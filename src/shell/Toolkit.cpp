// SPDX-License-Identifier: MIT
#include "Toolkit.h"

#include "GammaSlider.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace toolkit {

float readSlider(const GammaSlider *slider) {
    return slider ? slider->gammaValue() : 0.0f;
}

void setSlider(GammaSlider *slider, float value) {
    if (slider)
        slider->setGammaValue(value);
}

void enableButton(QAbstractButton *button, bool enabled) {
    if (button)
        button->setEnabled(enabled);
}

void centreWindow(QWidget *window) {
    if (!window)
        return;
    // The window's layout takes in what its controls now show before the window is placed.
    if (QLayout *layout = window->layout())
        layout->activate();
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void showStatus(QLabel *line, const QString &text) {
    // A label without an accessible name of its own is named by its text, and QLabel tells
    // assistive technology when that name changes.
    if (line)
        line->setText(text);
}

bool onXWayland() {
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [](const QScreen *screen) {
        return screen->name().startsWith(QLatin1String("XWAYLAND"));
    });
}

} // namespace toolkit
