// SPDX-License-Identifier: MIT
#pragma once

#include <array>

namespace gamma_control {

// A pattern of alternating black and white lines gives off half the light of white, whatever
// the display's gamma. A solid grey of signal level v gives off v^gamma of it, so the grey that
// matches the pattern on a display with a given gamma has the level 0.5^(1/gamma). Beside the
// pattern, the patch whose grey looks the same tells the display's gamma.
int greyMatchingLinePattern(double displayGamma);

// The gammas that the calibration patches are labelled with.
inline constexpr std::array<double, 5> kCalibrationGammas = {1.0, 1.4, 1.8, 2.2, 2.6};

} // namespace gamma_control
