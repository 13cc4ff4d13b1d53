// SPDX-License-Identifier: MIT
// Reading an output's gamma from its CRTC's ramp, and the curve a move writes.
#include "output_gamma/OutputRamp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {
using output_gamma::OutputRamp;
using Curve = std::function<double(double)>; // level 0..1 → intensity, 65535 at full

// Entry i is the curve at i / (size - 1), so the first is at 0 and the last at exactly 1; size
// must be at least 2, or the division is 0 / 0. The clamp comes before the cast because converting
// a double outside the range of uint16_t is undefined.
std::vector<std::uint16_t> sampled(const Curve &curve, std::size_t size = 256) {
    std::vector<std::uint16_t> entries(size);
    for (std::size_t i = 0; i < size; ++i)
        entries[i] = std::uint16_t(
            std::floor(std::clamp(curve(double(i) / double(size - 1)), 0.0, 65535.0)));
    return entries;
}

// xrandr's --gamma G --brightness B.
Curve xrandr(double gamma, double brightness = 1.0) {
    // The inner min caps the curve at full intensity. With gamma 1 and brightness 1.2, x * 1.2
    // reaches 1 at entry 212.5 of 255, so entries 213 to 255 are all 65535 and the top of the
    // curve is flat.
    return [=](double x) { return std::min(std::pow(x, 1.0 / gamma) * brightness, 1.0) * 65535; };
}

// The server's ramp for a Gamma entry of its configuration, and its identity (i << 8).
Curve server(double gamma) {
    // Full level gives 255 * 256 = 65280 and not 65535, so a plain ramp need not end at the
    // highest value.
    return [=](double x) { return std::pow(x, 1.0 / gamma) * 255 * 256; };
}

// The expected gammas are compared only where plain is true; in the other rows they have no
// effect. The text in what names the test and describes the case in failure messages.
struct RampCase {
    const char *what;
    Curve red, green, blue;
    float expectRed, expectGreen, expectBlue;
    bool plain;
};

const RampCase kRamps[] = {
    {"server identity", server(1), server(1), server(1), 1.0f, 1.0f, 1.0f, true},
    {"full-range identity", xrandr(1), xrandr(1), xrandr(1), 1.0f, 1.0f, 1.0f, true},
    {"xrandr 0.5 0.8 1.0", xrandr(0.5), xrandr(0.8), xrandr(1.0), 0.5f, 0.8f, 1.0f, true},
    {"xrandr 1.234 2.2 4.5", xrandr(1.234), xrandr(2.2), xrandr(4.5), 1.234f, 2.2f, 4.5f, true},
    // Plain curves outside the sliders' range, as xrandr --gamma 8.0:0.07:1.0 writes them.
    {"xrandr 8.0 0.07 1.0", xrandr(8.0), xrandr(0.07), xrandr(1.0), 8.0f, 0.07f, 1.0f, true},
    {"xrandr 10 0.05 12", xrandr(10), xrandr(0.05), xrandr(12), 10.0f, 0.05f, 12.0f, true},
    {"server Gamma 1.1 1.2 1.4", server(1.1), server(1.2), server(1.4), 1.1f, 1.2f, 1.4f, true},
    {"brightness 1.2", xrandr(1, 1.2), xrandr(1, 1.2), xrandr(1, 1.2), 1.0f, 1.0f, 1.0f, false},
    {"brightness 0.8", xrandr(1, 0.8), xrandr(1, 0.8), xrandr(1, 0.8), 1.0f, 1.0f, 1.0f, false},
    {"night light", xrandr(1), xrandr(1, 0.9), xrandr(1, 0.7), 1.0f, 1.0f, 1.0f, false},
    // A calibration curve: an S-curve through the middle, where a plain curve would be 1.0.
    {"calibration curve", [](double x) { return 65535 * (3 * x * x - 2 * x * x * x); }, xrandr(1),
     xrandr(1), 1.0f, 1.0f, 1.0f, false},
};

// GoogleTest finds this through the namespace of RampCase; without it a failing case would be
// printed as raw bytes.
void PrintTo(const RampCase &c, std::ostream *os) {
    *os << c.what;
}

class ReadRamp : public ::testing::TestWithParam<RampCase> {};

TEST_P(ReadRamp, GivesEachChannelsGammaAndWhetherItIsPlain) {
    const RampCase &c = GetParam();
    const output_gamma::RampReading read =
        output_gamma::readRamp({sampled(c.red), sampled(c.green), sampled(c.blue)});
    if (c.plain) {
        // EXPECT_FLOAT_EQ allows only 4 units in the last place, so 1.234 has to come back as
        // 1.234 although the entries it is read from were rounded down to whole numbers.
        EXPECT_FLOAT_EQ(read.gamma.red, c.expectRed);
        EXPECT_FLOAT_EQ(read.gamma.green, c.expectGreen);
        EXPECT_FLOAT_EQ(read.gamma.blue, c.expectBlue);
    }
    EXPECT_EQ(read.plain, c.plain);
}

// Test names may hold only letters, digits and underscores, so "xrandr 0.5 0.8 1.0" becomes
// "xrandr_0_5_0_8_1_0". Two rows must not end up with the same name. The cast is needed because
// isalnum is undefined for a negative char.
INSTANTIATE_TEST_SUITE_P(Ramps, ReadRamp, ::testing::ValuesIn(kRamps), [](const auto &info) {
    std::string name = info.param.what;
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

TEST(ReadRamp, ShowsTheNearestGammaOfACurveThatIsNoPlainOne) {
    // Brightness 0.8 on a gamma 2.2 curve keeps the curve's shape: the sliders show 2.2.
    const std::vector<std::uint16_t> dimmed = sampled(xrandr(2.2, 0.8));
    const output_gamma::RampReading read = output_gamma::readRamp({dimmed, dimmed, dimmed});
    EXPECT_FALSE(read.plain);
    // The curve tops out at floor(65535 * 0.8) = 52428, so the gamma has to come from its shape
    // relative to that top. The tolerance is wider than for plain curves, where the exact value is
    // expected.
    EXPECT_NEAR(read.gamma.red, 2.2f, 0.002f);
}

TEST(ReadRamp, TakesNoRampTooShortOrOfUnequalChannels) {
    // Every gamma maps 0 to 0 and 1 to 1, so a ramp of two entries says nothing about its gamma.
    // Three is the shortest with an entry in between.
    const std::vector<std::uint16_t> two = {0, 65535}, three = {0, 32768, 65535};
    EXPECT_FALSE(output_gamma::readable({two, two, two}));
    EXPECT_FALSE(output_gamma::readable({three, three, two}));
    EXPECT_FALSE(output_gamma::readable({}));
    EXPECT_TRUE(output_gamma::readable({three, three, three}));
    // readRamp may be called on a ramp that readable turns down; it then reports it as not plain.
    EXPECT_FALSE(output_gamma::readRamp({two, two, two}).plain);
    // A ramp that is dark throughout has no gamma.
    const std::vector<std::uint16_t> dark(256, 0);
    EXPECT_FALSE(output_gamma::readRamp({dark, dark, dark}).plain);
}

TEST(GammaCurve, IsXrandrsCurveAndReadsBackAsItsGamma) {
    const std::vector<std::uint16_t> curve = output_gamma::gammaCurve(2.0f, 256);
    ASSERT_EQ(curve.size(), 256u);
    EXPECT_EQ(curve.front(), 0);
    EXPECT_EQ(curve[127], 46249); // floor(65535 * sqrt(127 / 255))
    EXPECT_EQ(curve.back(), 65535);
    // At gamma 0.1 the curve is x to the power 10, so roughly the first third of the 1024 entries
    // round down to 0 and carry no gamma; the reading has to come from the rest. The size also
    // differs from the 256 used above.
    for (float gamma : {0.1f, 0.5f, 1.0f, 1.234f, 2.2f, 5.0f}) {
        const std::vector<std::uint16_t> made = output_gamma::gammaCurve(gamma, 1024);
        const output_gamma::RampReading read = output_gamma::readRamp({made, made, made});
        EXPECT_TRUE(read.plain) << gamma;
        EXPECT_FLOAT_EQ(read.gamma.green, gamma);
    }
}

} // namespace
