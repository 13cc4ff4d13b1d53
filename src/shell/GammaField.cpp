// SPDX-License-Identifier: MIT
#include "GammaField.h"

#include "GammaSlider.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace shell {

GammaField::GammaField(QWidget *parent) : QDoubleSpinBox(parent) {
    setDecimals(3);
    setRange(GammaSlider::kMinimum, GammaSlider::kMaximum);
    setSingleStep(0.01);
    setKeyboardTracking(false);
    // Text that is no number goes back to the value before; a number beyond the scale is taken
    // to its end by fixup().
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (!showing_)
            emit edited(static_cast<float>(value));
    });
}

void GammaField::showGamma(float value) {
    showing_ = true;
    const double shown = value;
    if (std::isfinite(shown)) {
        // Setting a range redraws the text, so only a range that changes is set; the field keeps
        // its bounds to three decimals.
        const double low = std::min<double>(GammaSlider::kMinimum, shown);
        const double high = std::max<double>(GammaSlider::kMaximum, shown);
        const auto differs = [](double a, double b) { return std::abs(a - b) >= 0.0005; };
        if (differs(low, minimum()) || differs(high, maximum()))
            setRange(low, high);
    }
    setValue(shown);
    showing_ = false;
}

// A gamma has no thousands, so both the full stop and the comma are read as the decimal
// separator in every locale, never as a group separator.
QString GammaField::withLocaleDecimalPoint(QString text) const {
    const QString point = locale().decimalPoint();
    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')})
        if (point != separator)
            text.replace(separator, point);
    return text;
}

// Text with a group separator, a blank between digits or a second decimal separator is shown as
// typed but never taken: neither 1,234.5 nor 1 2 is a gamma in any locale.
bool GammaField::isAmbiguous(const QString &localText) const {
    const QLocale numbers = locale();
    const QString group = numbers.groupSeparator(), inner = localText.trimmed();
    const bool blank = std::any_of(inner.begin(), inner.end(), [](QChar c) { return c.isSpace(); });
    return blank || inner.count(numbers.decimalPoint()) > 1 ||
           (!group.isEmpty() && inner.contains(group));
}

bool GammaField::isNumber(const QString &localText, double *value) const {
    QLocale numbers = locale();
    numbers.setNumberOptions(numbers.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double number = numbers.toDouble(localText.trimmed(), &ok);
    if (value)
        *value = number;
    return ok && std::isfinite(number) && !isAmbiguous(localText);
}

// A number beyond the scale may be typed, to be taken to the scale's end when it is entered.
QValidator::State GammaField::validate(QString &text, int &position) const {
    QString local = withLocaleDecimalPoint(text);
    // Such text, and a blank at either end, stays as typed, to be refused or trimmed when it is
    // entered: a keystroke dropped here would leave a number the user did not type (1 2 as 12).
    if (isAmbiguous(local) || local.trimmed() != local) {
        text = local;
        return QValidator::Intermediate;
    }
    QValidator::State state = QDoubleSpinBox::validate(local, position);
    if (state == QValidator::Invalid && isNumber(local))
        state = QValidator::Intermediate;
    if (state != QValidator::Invalid)
        text = local;
    return state;
}

void GammaField::fixup(QString &text) const {
    double number = 0;
    if (isNumber(withLocaleDecimalPoint(text), &number))
        text = textFromValue(std::clamp(number, minimum(), maximum()));
}

double GammaField::valueFromText(const QString &text) const {
    return QDoubleSpinBox::valueFromText(withLocaleDecimalPoint(text));
}

} // namespace shell
