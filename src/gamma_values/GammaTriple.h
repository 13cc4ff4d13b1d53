// SPDX-License-Identifier: MIT
#pragma once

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

} // namespace gamma_values
