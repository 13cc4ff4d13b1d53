// SPDX-License-Identifier: MIT
#include "CalibrationView.h"

#include "gamma_control/CalibrationLevels.h"

#include <QImage>
#include <QLocale>

#include <QLinearGradient>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>

#include <cmath>

namespace shell {

namespace {
constexpr int kMargin = 4;
// Strip that patternRects leaves free under the patterns and paintPatches fills with the gamma
// labels.
constexpr int kLabelHeight = 18;

// Alternating black and white rows, one row per device pixel.
QImage linePattern(QSize logicalSize, qreal devicePixelRatio) {
    // A view squeezed very small can hand in an empty or negative size; the floor of one pixel
    // keeps the image from being null, so scanLine stays valid. A 30 by 50 pattern at ratio 1.5
    // becomes 45 by 75 pixels.
    const QSize pixels(qMax(1, qRound(logicalSize.width() * devicePixelRatio)),
                       qMax(1, qRound(logicalSize.height() * devicePixelRatio)));
    QImage image(pixels, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb colour = y % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(row, row + pixels.width(), colour);
    }
    // Tagged with the ratio, the image is drawn at its logical size, one row to one device row;
    // scaling would blend the lines into grey and spoil the comparison.
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}
} // namespace

CalibrationView::CalibrationView(QWidget *parent) : QWidget(parent) {
    setAccessibleName(tr("Calibration view"));
    setToolTip(tr("Move the gamma until the lines and the solid grey of a patch look the same; "
                  "its label is the display's gamma."));
}

QRect CalibrationView::rampsArea() const {
    return QRect(kMargin, kMargin, width() - 2 * kMargin, (height() - 2 * kMargin) * 2 / 5);
}

QRect CalibrationView::patchesArea() const {
    const QRect ramps = rampsArea();
    // QRect::bottom() is the last row inside, hence the + 1. In a view 208 high the ramps take
    // rows 4 to 83 and the patches start at 88, 116 high.
    const int top = ramps.bottom() + 1 + kMargin;
    return QRect(kMargin, top, width() - 2 * kMargin, height() - kMargin - top);
}

// Gives only the left, lined half of each cell; paintPatches puts the solid half beside it. A cell
// of 60 gets a pattern 28 wide starting 2 in, so both halves end at 58 and neighbouring patches
// stay 4 apart. Width lost to the division stays empty at the right.
QList<QRect> CalibrationView::patternRects() const {
    const QRect area = patchesArea();
    const int count = static_cast<int>(gamma_control::kCalibrationGammas.size());
    const int cell = area.width() / count;
    QList<QRect> rects;
    for (int i = 0; i < count; ++i)
        rects.append(QRect(area.left() + i * cell + kMargin / 2, area.top(), cell / 2 - kMargin / 2,
                           area.height() - kLabelHeight));
    return rects;
}

void CalibrationView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The bands and patches leave gaps, which need the window's colour first.
    painter.fillRect(rect(), palette().window());
    paintRamps(painter);
    paintPatches(painter);
}

void CalibrationView::paintRamps(QPainter &painter) const {
    const QColor ends[] = {Qt::white, Qt::red, Qt::green, Qt::blue};
    const QRect area = rampsArea();
    const int bandHeight = area.height() / 4;
    for (int i = 0; i < 4; ++i) {
        const QRect band(area.left(), area.top() + i * bandHeight, area.width(), bandHeight);
        QLinearGradient ramp(band.topLeft(), band.topRight());
        ramp.setColorAt(0, Qt::black);
        ramp.setColorAt(1, ends[i]);
        painter.fillRect(band, ramp);
    }
}

void CalibrationView::paintPatches(QPainter &painter) const {
    // The device really painted on: the backing store, or an image the widget is rendered into,
    // whose pixel ratio may differ from the widget's screen.
    const QPaintDevice *target =
        painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const qreal ratio = (target ? target : painter.device())->devicePixelRatioF();
    const QList<QRect> patterns = patternRects();
    for (int i = 0; i < patterns.size(); ++i) {
        const double gamma = gamma_control::kCalibrationGammas[static_cast<std::size_t>(i)];
        const QRect pattern = patterns[i];
        // Starts right at the pattern's edge, as a gap would make the two halves harder to
        // compare.
        const QRect solid(pattern.right() + 1, pattern.top(), pattern.width(), pattern.height());
        painter.drawImage(pattern.topLeft(), linePattern(pattern.size(), ratio));
        const int level = gamma_control::greyMatchingLinePattern(gamma);
        painter.fillRect(solid, QColor(level, level, level));
        // Spans both halves, centring the label under the whole patch.
        const QRect label(pattern.left(), pattern.bottom() + 1, 2 * pattern.width(), kLabelHeight);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(label, Qt::AlignCenter, locale().toString(gamma, 'f', 1));
    }
}

} // namespace shell
