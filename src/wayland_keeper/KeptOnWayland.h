// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_keeper/KeptGamma.h"

#include <optional>
#include <string>

namespace wayland_keeper {

// The gamma the login entry keeps for a Wayland output: its own times that of all displays,
// as the two layers multiply on X; either alone where the entry keeps one; nothing where it
// keeps neither (the output keeps the compositor's own table).
std::optional<gamma_values::GammaTriple> keptFor(const gamma_keeper::KeptGamma &kept,
                                                 const std::string &output);

} // namespace wayland_keeper
