// SPDX-License-Identifier: MIT
// The two layers of a screen's gamma multiply: xgamma's screen-wide gamma and an output's own
// ramp. What a monitor shows is their product, and the ramp that shows a wanted gamma is its
// quotient by xgamma's: checked on the tables the server composes, xgamma's 8-bit table looked up
// in the output's ramp.
#include "ScreenLayers.h"
#include "DisplayLayers.h"
#include "support/FakeOutputs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using gamma_values::GammaTriple;

// What the hardware gets, as the server composes it: the output's ramp looked up through
// xgamma's 8-bit table lut[i] = round(255 * (i / 255)^(1 / g)), channel by channel.
output_gamma::OutputRamp composed(GammaTriple screen, GammaTriple own) {
    const auto channel = [](float screenGamma, float ownGamma) {
        const std::vector<std::uint16_t> ramp = output_gamma::gammaCurve(ownGamma, 256);
        std::vector<std::uint16_t> hardware(256);
        for (int i = 0; i < 256; ++i) {
            const long lut = std::lround(255.0 * std::pow(i / 255.0, 1.0 / screenGamma));
            hardware[std::size_t(i)] = ramp[std::size_t(lut)];
        }
        return hardware;
    };
    return {channel(screen.red, own.red), channel(screen.green, own.green),
            channel(screen.blue, own.blue)};
}

struct LayersCase {
    const char *name;
    GammaTriple screen, own, wanted;
};

void PrintTo(const LayersCase &c, std::ostream *os) {
    *os << c.name;
}

class Layers : public ::testing::TestWithParam<LayersCase> {};

TEST_P(Layers, AMonitorShowsTheProductAndTheQuotientShowsWhatIsWanted) {
    const LayersCase &c = GetParam();
    shell::ScreenLayers layers;
    layers.screen = c.screen;
    layers.outputs["DUMMY1"] = {c.own, true, nullptr};
    const GammaTriple shown = layers.shownOn("DUMMY1");
    const output_gamma::RampReading onScreen = output_gamma::readRamp(composed(c.screen, c.own));
    EXPECT_NEAR(shown.red, onScreen.gamma.red, 0.02);
    EXPECT_NEAR(shown.green, onScreen.gamma.green, 0.02);
    EXPECT_NEAR(shown.blue, onScreen.gamma.blue, 0.02);

    const GammaTriple ramp = layers.rampShowing(c.wanted);
    const output_gamma::RampReading wanted = output_gamma::readRamp(composed(c.screen, ramp));
    EXPECT_NEAR(wanted.gamma.red, c.wanted.red, 0.02);
    EXPECT_NEAR(wanted.gamma.green, c.wanted.green, 0.02);
    EXPECT_NEAR(wanted.gamma.blue, c.wanted.blue, 0.02);
    // An output without a layer of its own shows xgamma's gamma alone.
    EXPECT_TRUE(gamma_values::sameToThreeDecimals(layers.shownOn("DUMMY0"), c.screen));
}

const LayersCase kLayers[] = {
    {"BothNeutral", {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
    {"XgammaAlone", {1.5f, 1.5f, 1.5f}, {1, 1, 1}, {1.2f, 1.2f, 1.2f}},
    {"OwnRampAlone", {1, 1, 1}, {1.3f, 0.9f, 0.7f}, {0.5f, 0.5f, 0.5f}},
    {"TheyMultiply", {1.5f, 1.5f, 1.5f}, {0.8f, 0.8f, 0.8f}, {1.0f, 1.0f, 1.0f}},
    {"EachChannelOnItsOwn", {1.2f, 1.2f, 1.2f}, {1.3f, 0.9f, 0.7f}, {1.57f, 1.08f, 0.84f}},
    {"ANeutralScreenUnderXgamma", {1.2f, 1.2f, 1.2f}, {0.833f, 0.833f, 0.833f}, {1, 1, 1}},
    {"DarkUnderBright", {2.2f, 1.0f, 0.5f}, {0.5f, 1.0f, 2.0f}, {0.7f, 2.5f, 1.1f}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Layers, ::testing::ValuesIn(kLayers),
                         [](const auto &info) { return std::string(info.param.name); });

// Two layers are alike only with the same gamma in each, the same outputs, and the same curve.
TEST(Layers, AreAlikeOnlyWithEveryLayerTheSame) {
    shell::ScreenLayers a;
    a.screen = {1.2f, 1.2f, 1.2f};
    a.outputs["DUMMY1"] = {{1.3f, 0.9f, 0.7f}, true, nullptr};
    shell::ScreenLayers b = a;
    EXPECT_TRUE(shell::alike(a, b));
    b.outputs["DUMMY1"].gamma.blue = 0.71f;
    EXPECT_FALSE(shell::alike(a, b));
    b = a;
    b.screen.green = 1.3f;
    EXPECT_FALSE(shell::alike(a, b));
    b = a;
    b.outputs["DUMMY2"] = {};
    EXPECT_FALSE(shell::alike(a, b));
    b = a;
    b.outputs["DUMMY1"].curve = std::make_shared<const output_gamma::OutputRamp>();
    EXPECT_FALSE(shell::alike(a, b));
}

struct ReadBackCase {
    const char *name;
    float screen, shows; // xgamma's gamma, and what the monitor is made to show under it
};

void PrintTo(const ReadBackCase &c, std::ostream *os) {
    *os << c.name;
}

class ReadBack : public ::testing::TestWithParam<ReadBackCase> {};

// What a monitor shows is taken from its ramp at full precision: a ramp's gamma to three
// decimals (1.033 for 1.55 / 1.5) times xgamma's would lose a thousandth (1.5495), which a save
// then writes. A ramp the window set itself reads as what it set, while the ramp holds it.
TEST_P(ReadBack, AMonitorShowsWhatItsRampMakesItShowToEveryDecimal) {
    const ReadBackCase &c = GetParam();
    const float own = c.shows / c.screen;
    auto display = std::make_shared<FakeDisplay>();
    display->add("DUMMY1", plainRamp(own, own, own));
    display->screen = GammaTriple{c.screen, c.screen, c.screen};
    shell::DisplayLayers layers;
    layers.useOutputs(std::make_unique<FakeOutputs>(display));
    layers.setScreen({c.screen, c.screen, c.screen});
    layers.readRamps(layers.listOutputs());
    EXPECT_FLOAT_EQ(layers.layers().shownOn("DUMMY1").red, c.shows);

    layers.give(display->on.front(), {{own, own, own}, true, nullptr});
    EXPECT_FALSE(layers.follow()) << "the ramp the window set reads as another's";
    EXPECT_TRUE(layers.readRamp(display->on.front()));
    EXPECT_EQ(layers.own("DUMMY1").gamma.green, own);
    EXPECT_FLOAT_EQ(layers.layers().shownOn("DUMMY1").green, c.shows);
}

const ReadBackCase kReadBacks[] = {
    {"AThirdOver", 1.5f, 1.55f},    // own 1.0333: three decimals give 1.5495
    {"AThirdUnder", 1.5f, 1.25f},   // own 0.8333: three decimals give 1.2495
    {"FarUnder", 3.0f, 2.2f},       // own 0.7333: three decimals give 2.199
    {"SteepScreen", 3.0f, 0.8f},    // own 0.2667: three decimals give 0.801
    {"ThreeDecimals", 1.2f, 2.64f}, // own 2.2, a plain gamma as xrandr writes it
};
INSTANTIATE_TEST_SUITE_P(Cases, ReadBack, ::testing::ValuesIn(kReadBacks),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
