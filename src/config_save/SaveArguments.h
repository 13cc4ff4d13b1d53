// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_values/GammaTriple.h"

#include <optional>
#include <string>

namespace config {

// xgamma's own range for a gamma value.
inline constexpr double kLowestGamma = 0.1;
inline constexpr double kHighestGamma = 10.0;

// The three channel values of a privileged save, as its command line gives them: each a plain
// decimal number in C notation (digits with at most one full stop, nothing else), within
// xgamma's range. Anything else gives nothing, and `problem` says which argument is wrong and
// why, in one line.
std::optional<gammactl::GammaTriple> channelValues(int argc, const char *const *argv,
                                                   std::string &problem);

} // namespace config
