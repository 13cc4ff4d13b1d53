// SPDX-License-Identifier: MIT
#include "wayland_keeper/KeptOnWayland.h"

namespace wayland_keeper {

// Looks the output up by its exact name: a value of its own wins, otherwise allDisplays is
// returned as it stands, empty or not.
std::optional<gamma_values::GammaTriple> keptFor(const gamma_keeper::KeptGamma &kept,
                                                 const std::string &output) {
    const auto own = kept.outputs.find(output);
    return own == kept.outputs.end() ? kept.allDisplays : std::optional(own->second);
}

} // namespace wayland_keeper
