// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace shell {

// What the user looks at while moving the sliders: a grey ramp and red, green and blue ramps,
// and a row of patches in which a pattern of alternating black and white lines stands beside
// the solid grey that matches it at the labelled gamma. The line pattern is drawn one device
// pixel per line, so it stays crisp and unscaled on high-DPI screens.
class CalibrationView : public QWidget {
    Q_OBJECT
public:
    explicit CalibrationView(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {420, 190}; }
    QSize minimumSizeHint() const override { return {300, 150}; }

    // Where the line pattern of each patch stands, in the widget's coordinates.
    QList<QRect> patternRects() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect rampsArea() const;
    QRect patchesArea() const;
    void paintRamps(QPainter &painter) const;
    void paintPatches(QPainter &painter) const;
};

} // namespace shell
