// SPDX-License-Identifier: MIT
#pragma once

#include <QDoubleSpinBox>

#include <optional>

namespace shell {

// The typed value beside a gamma slider: three decimals on the slider's scale, 0.10 to 5.00.
// A typed value counts when the user presses Enter or leaves the field. The field takes a plain
// decimal only: digits with at most one decimal separator, where the locale's own, the full stop
// and the comma each count as it. Anything else (an exponent, a sign, a group separator, a blank
// inside) and a number beyond the scale are refused: the field goes back to the value it had and
// says which values it takes (refused()). The arrows and the wheel step by 0.01, Page Up and
// Page Down by 0.10.
class GammaField : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit GammaField(QWidget *parent = nullptr);

    // Shows the slider's value; it is not taken as the user's, so edited() is not emitted. A
    // value outside the scale widens the field's range to show it as it is.
    void showGamma(float value);

    QValidator::State validate(QString &text, int &position) const override;
    void fixup(QString &text) const override;
    double valueFromText(const QString &text) const override;

signals:
    // The user typed or stepped to a new value.
    void edited(float value);
    // The user entered text the field does not take; the reason says which values it takes.
    void refused(const QString &reason);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString withLocaleDecimalPoint(QString text) const;
    std::optional<double> typedGamma(const QString &localText) const;
    void tellIfRefused();

    bool showing_ = false;
};

} // namespace shell
