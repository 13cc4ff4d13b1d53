// SPDX-License-Identifier: MIT
#include "wayland_keeper/KeptOnWayland.h"

namespace wayland_keeper {

std::optional<gamma_values::GammaTriple> keptFor(const gamma_keeper::KeptGamma &kept,
                                                 const std::string &output) {
    const auto own = kept.outputs.find(output);
    if (own == kept.outputs.end())
        return kept.allDisplays;
    if (!kept.allDisplays)
        return own->second;
    return gamma_values::times(*kept.allDisplays, own->second);
}

} // namespace wayland_keeper
