// SPDX-License-Identifier: MIT
#pragma once

#include <QDoubleSpinBox>

namespace shell {

// The typed value beside a gamma slider: three decimals on the slider's scale, 0.10 to 5.00.
// A typed value counts when the user presses Enter or leaves the field; a value outside the
// scale is taken to its nearer end, and text that is no number is not taken. The arrows and the
// wheel step by 0.01, Page Up and Page Down by 0.10. The locale's decimal separator, the full
// stop and the comma are each read as the decimal separator; a group separator is not taken.
class GammaField : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit GammaField(QWidget *parent = nullptr);

    // Shows the slider's value; it is not taken as the user's, so edited() is not emitted. A
    // value outside the scale widens the scale to show it as it is.
    void showGamma(float value);

    QValidator::State validate(QString &text, int &position) const override;
    void fixup(QString &text) const override;
    double valueFromText(const QString &text) const override;

signals:
    // The user typed or stepped to a new value.
    void edited(float value);

private:
    QString withLocaleDecimalPoint(QString text) const;
    bool isAmbiguous(const QString &localText) const;
    bool isNumber(const QString &localText, double *value = nullptr) const;

    bool showing_ = false;
};

} // namespace shell
