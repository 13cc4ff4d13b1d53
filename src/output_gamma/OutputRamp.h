// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_values/GammaTriple.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace output_gamma {

// One RandR output's gamma ramps, as its CRTC holds them: one table a channel, each entry the
// 16-bit intensity for one input level, all three the same size.
struct OutputRamp {
    std::vector<std::uint16_t> red, green, blue;

    std::size_t size() const { return red.size(); }
};

// What a ramp says of the output's gamma. `gamma` is the gamma of each channel, to three
// decimals where the ramp is a plain gamma curve, else the nearest; `plain` tells which. A plain
// curve is x^(1/G) from 0 to the ramp's top, for a top of 65535 (as xrandr writes it) or 65280
// (the server's own, i << 8); one that is cut off before its end (a brightness above 1), ends
// lower (a brightness below 1), or that no single G follows within one 8-bit step (a
// calibration or night-light curve) is not.
struct RampReading {
    gamma_values::GammaTriple gamma{gamma_values::kNeutralGamma, gamma_values::kNeutralGamma,
                                    gamma_values::kNeutralGamma};
    bool plain = false;
    // The gamma before its rounding to three decimals: a Gamma of more decimals reads back as
    // them, for a product with the screen-wide gamma.
    gamma_values::GammaTriple estimate{gamma_values::kNeutralGamma, gamma_values::kNeutralGamma,
                                       gamma_values::kNeutralGamma};
};

// Nothing where the ramp has fewer than three entries or its channels differ in size.
bool readable(const OutputRamp &ramp);
RampReading readRamp(const OutputRamp &ramp);

// The curve x^(1/gamma) over `size` entries, as xrandr --gamma writes it: each entry
// floor(65535 * (i / (size - 1))^(1 / gamma)).
std::vector<std::uint16_t> gammaCurve(float gamma, std::size_t size);

} // namespace output_gamma
