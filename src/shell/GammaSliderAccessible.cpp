// SPDX-License-Identifier: MIT
#include "GammaSliderAccessible.h"

#include "GammaSlider.h"

#include <QLocale>

#include <cmath>

namespace shell {

// Answers Qt's accessibility queries for a gamma slider, through an object that the installed
// factory makes for it. Reads come from the slider's exact value, which can lie outside the
// minimum and maximum reported here, while a write goes through the handle's position and so lands
// on a hundredth.
GammaSliderAccessible::GammaSliderAccessible(GammaSlider *slider)
    : QAccessibleWidget(slider, QAccessible::Slider) {}

void GammaSliderAccessible::install() {
    QAccessible::installFactory([](const QString &key, QObject *object) -> QAccessibleInterface * {
        // The key is the class name from the meta-object, namespace included, and this match is
        // what makes the cast below valid.
        if (key == QLatin1String("shell::GammaSlider"))
            return new GammaSliderAccessible(static_cast<GammaSlider *>(object));
        return nullptr;
    });
}

GammaSlider *GammaSliderAccessible::slider() const {
    return static_cast<GammaSlider *>(widget());
}

void *GammaSliderAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString GammaSliderAccessible::text(QAccessible::Text which) const {
    if (which == QAccessible::Value)
        return slider()->locale().toString(double(slider()->gammaValue()), 'f', 3);
    return QAccessibleWidget::text(which);
}

QVariant GammaSliderAccessible::currentValue() const {
    return double(slider()->gammaValue());
}

// A value of 1.237 becomes position 124, so the slider then holds 1.24; the slider's range bounds
// the position.
void GammaSliderAccessible::setCurrentValue(const QVariant &value) {
    // Moving the handle is what a user does, so the slider's action follows.
    slider()->setSliderPosition(static_cast<int>(std::lround(value.toDouble() * 100)));
}

QVariant GammaSliderAccessible::maximumValue() const {
    return double(GammaSlider::kMaximum);
}

QVariant GammaSliderAccessible::minimumValue() const {
    return double(GammaSlider::kMinimum);
}

QVariant GammaSliderAccessible::minimumStepSize() const {
    return 0.01;
}

} // namespace shell
