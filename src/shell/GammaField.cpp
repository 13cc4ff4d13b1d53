// SPDX-License-Identifier: MIT
#include "GammaField.h"

#include "GammaSlider.h"

#include <QKeyEvent>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

constexpr int kDecimals = 3;

double toDecimals(double value) {
    const double scale = std::pow(10.0, kDecimals);
    return std::round(value * scale) / scale;
}

} // namespace

GammaField::GammaField(QWidget *parent) : QDoubleSpinBox(parent) {
    setDecimals(kDecimals);
    setRange(GammaSlider::kMinimum, GammaSlider::kMaximum);
    setSingleStep(0.01);
    setKeyboardTracking(false);
    // Text the field does not take goes back to the value before, never to an end of the scale.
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

// The gamma a text gives, to the field's decimals: a plain decimal on the slider's scale, with
// blanks at either end alone; none for any other text. The scale is the slider's even where the
// field's range was widened to show a value from elsewhere.
std::optional<double> GammaField::typedGamma(const QString &localText) const {
    const QString inner = localText.trimmed(), point = locale().decimalPoint();
    const bool plain = std::all_of(inner.begin(), inner.end(), [&point](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QString(c) == point;
    });
    if (!plain || inner.count(point) > 1 || inner.size() == inner.count(point))
        return std::nullopt;
    bool ok = false;
    const double number = locale().toDouble(inner, &ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    const double gamma = toDecimals(number);
    if (gamma < toDecimals(GammaSlider::kMinimum) || gamma > toDecimals(GammaSlider::kMaximum))
        return std::nullopt;
    return gamma;
}

// Every keystroke is kept as typed, to be taken or refused when the text is entered: one
// dropped here would leave a number the user did not type (1.5e-1 as 1.51).
QValidator::State GammaField::validate(QString &text, int &) const {
    text = withLocaleDecimalPoint(text);
    return typedGamma(text) && text.trimmed() == text ? QValidator::Acceptable
                                                      : QValidator::Intermediate;
}

void GammaField::fixup(QString &text) const {
    if (const std::optional<double> gamma = typedGamma(withLocaleDecimalPoint(text)))
        text = textFromValue(*gamma);
}

double GammaField::valueFromText(const QString &text) const {
    return typedGamma(withLocaleDecimalPoint(text)).value_or(value());
}

// Told before the spin box puts the value back, while the text the user entered is still there.
void GammaField::tellIfRefused() {
    const QString typed = text();
    if (typed == textFromValue(value()) || typedGamma(withLocaleDecimalPoint(typed)))
        return;
    const QLocale numbers = locale();
    emit refused(tr("This field takes a decimal number from %1 to %2.")
                     .arg(numbers.toString(double(GammaSlider::kMinimum), 'f', 2),
                          numbers.toString(double(GammaSlider::kMaximum), 'f', 2)));
}

void GammaField::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        tellIfRefused();
    QDoubleSpinBox::keyPressEvent(event);
}

void GammaField::focusOutEvent(QFocusEvent *event) {
    tellIfRefused();
    QDoubleSpinBox::focusOutEvent(event);
}

} // namespace shell
