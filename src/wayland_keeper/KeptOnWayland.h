// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_keeper/KeptGamma.h"

#include <optional>
#include <string>

namespace wayland_keeper {

// The gamma the login entry keeps for a Wayland output: what the entry says it is to show (see
// keptByEntry), else what all displays are to show; nothing where it keeps neither (the output
// keeps the compositor's own table).
std::optional<gamma_values::GammaTriple> keptFor(const gamma_keeper::KeptGamma &kept,
                                                 const std::string &output);

} // namespace wayland_keeper
