// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace shell {

class GammaSlider;

// What assistive technology sees of a gamma slider: its value as the gamma itself (1.300),
// not the handle's position on the scale, and a value it sets counts as the user's change.
class GammaSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GammaSliderAccessible(GammaSlider *slider);

    // Makes Qt use this interface for every GammaSlider made from then on. Called once, when
    // the program loads.
    static void install();

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text which) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    GammaSlider *slider() const;
};

} // namespace shell
