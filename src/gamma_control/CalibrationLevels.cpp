// SPDX-License-Identifier: MIT
#include "gamma_control/CalibrationLevels.h"

#include <cmath>

namespace gamma_control {

int greyMatchingLinePattern(double displayGamma) {
    // A gamma of 2.2 gives 255 * 0.7297, rounded to 186; 1.0 gives 127.5, which lround takes up to
    // 128.
    return static_cast<int>(std::lround(255.0 * std::pow(0.5, 1.0 / displayGamma)));
}

} // namespace gamma_control
