// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

namespace gamma_values {

// The red, green and blue gamma, always in that order, as the sliders hold them.
struct GammaTriple {
    float red;
    float green;
    float blue;
};

// The gamma that leaves a channel unchanged; shown for a channel whose value is unknown.
inline constexpr float kNeutralGamma = 1.0f;

// The combined slider's value: the mean of the channels, worked out in single precision.
inline float combinedGamma(GammaTriple triple) {
    float sum = triple.red + triple.green;
    sum = sum + triple.blue;
    return sum / 3.0f;
}

// A gamma as xgamma, the configuration and the window write it: to three decimals.
inline double toThreeDecimals(float value) {
    return std::round(double(value) * 1000.0) / 1000.0;
}

// Whether every channel, to three decimals, lies within [low, high] (a single-precision bound
// such as 0.10f counts as the three decimals it stands for).
inline bool withinRange(GammaTriple triple, double low, double high) {
    const auto within = [low, high](float value) {
        const double written = toThreeDecimals(value);
        return written >= low - 1e-6 && written <= high + 1e-6;
    };
    return within(triple.red) && within(triple.green) && within(triple.blue);
}

inline bool sameToThreeDecimals(GammaTriple a, GammaTriple b) {
    return toThreeDecimals(a.red) == toThreeDecimals(b.red) &&
           toThreeDecimals(a.green) == toThreeDecimals(b.green) &&
           toThreeDecimals(a.blue) == toThreeDecimals(b.blue);
}

// Two gammas one after the other, as the screen-wide gamma and an output's own ramp give the
// monitor their product, channel by channel.
inline GammaTriple times(GammaTriple a, GammaTriple b) {
    return {a.red * b.red, a.green * b.green, a.blue * b.blue};
}

// The gamma that, after `first`, gives `wanted`: their quotient, channel by channel.
inline GammaTriple over(GammaTriple wanted, GammaTriple first) {
    return {wanted.red / first.red, wanted.green / first.green, wanted.blue / first.blue};
}

// Whether the gamma, as it is written, leaves every channel unchanged.
inline bool isNeutral(GammaTriple triple) {
    return sameToThreeDecimals(triple, {kNeutralGamma, kNeutralGamma, kNeutralGamma});
}

} // namespace gamma_values
