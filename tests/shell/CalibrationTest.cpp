// SPDX-License-Identifier: MIT
#include "CalibrationView.h"
#include "gamma_control/CalibrationLevels.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Alternating black and white lines give off half the light of white. A grey matches when (level /
// 255) ^ gamma = 0.5, so level = 255 * 0.5 ^ (1 / gamma): about 186 for gamma 2.2.
TEST(CalibrationLevels, GreyGivesOffHalfTheLightOfWhiteAtItsGamma) {
    // Each level must exceed the one before, which relies on kCalibrationGammas being in ascending
    // order.
    int previous = 0;
    for (double gamma : gamma_control::kCalibrationGammas) {
        const int level = gamma_control::greyMatchingLinePattern(gamma);
        EXPECT_NEAR(std::pow(level / 255.0, gamma), 0.5, 0.005) << gamma;
        EXPECT_GT(level, previous) << "a higher gamma needs a lighter grey";
        previous = level;
    }
    // The exact level is 127.5, which is rounded up.
    EXPECT_EQ(gamma_control::greyMatchingLinePattern(1.0), 128);
}

// The view as painted on a surface with the given device pixel ratio.
QImage renderAt(shell::CalibrationView &view, qreal ratio) {
    view.resize(view.sizeHint());
    // The image is sized in device pixels; setting the ratio afterwards lets the view paint in its
    // own logical coordinates.
    QImage image(view.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    view.render(&image);
    return image;
}

class CalibrationRendering : public ::testing::TestWithParam<qreal> {};

TEST_P(CalibrationRendering, LinePatternIsOneDevicePixelPerLine) {
    const qreal ratio = GetParam();
    shell::CalibrationView view;
    const QImage image = renderAt(view, ratio);

    for (const QRect &pattern : view.patternRects()) {
        // Rounding inwards keeps only device pixels wholly inside the pattern. QRect::right() is
        // the last column, hence the + 1 to reach the edge and the - 1 to go back: at ratio 1.5,
        // columns 5 to 15 become pixels 8 to 23.
        const QRect pixels(
            QPoint(std::ceil(pattern.left() * ratio), std::ceil(pattern.top() * ratio)),
            QPoint(std::floor((pattern.right() + 1) * ratio) - 1,
                   std::floor((pattern.bottom() + 1) * ratio) - 1));
        // Without this an empty rectangle would pass, as the loops below would check nothing.
        ASSERT_GT(pixels.height(), 10);
        // Either colour may come first; only the alternation from there on is checked.
        const QRgb first = image.pixel(pixels.left(), pixels.top());
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            const bool sameAsFirst = (y - pixels.top()) % 2 == 0;
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                ASSERT_TRUE(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255))
                    << "blended pixel at " << x << "," << y;
                ASSERT_EQ(pixel == first, sameAsFirst) << "rows do not alternate at y=" << y;
            }
        }
    }
}

TEST_P(CalibrationRendering, SolidGreyBesideEachPatternHasItsLevel) {
    const qreal ratio = GetParam();
    shell::CalibrationView view;
    const QImage image = renderAt(view, ratio);
    const QList<QRect> patterns = view.patternRects();
    for (int i = 0; i < patterns.size(); ++i) {
        // One pattern width to the right of the pattern's centre has to fall inside its solid
        // grey, and pattern i has to belong to gamma i.
        const QPoint inSolid = patterns[i].center() + QPoint(patterns[i].width(), 0);
        const int level =
            gamma_control::greyMatchingLinePattern(gamma_control::kCalibrationGammas[i]);
        EXPECT_EQ(image.pixel(inSolid * ratio), qRgb(level, level, level));
    }
}

// Ratio 1.5 is the hard case: a line one logical pixel high would cover one and a half device
// pixels.
INSTANTIATE_TEST_SUITE_P(Ratios, CalibrationRendering, ::testing::Values(1.0, 2.0, 1.5),
                         [](const auto &info) {
                             // Multiplying by ten keeps the dot out of the test name: 1.5 gives
                             // "Ratio15".
                             return "Ratio" + std::to_string(int(info.param * 10));
                         });

} // namespace
