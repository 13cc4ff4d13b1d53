// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_values/GammaTriple.h"

#include <cstdint>
#include <vector>

namespace wayland_gamma {

// An output's table for the gamma, `size` entries a channel: all of red, then green, then
// blue; entry i of a channel with gamma g is round(65535 * (i / (size - 1))^(1 / g)), as the X
// server builds its ramps (a gamma above 1 brightens).
std::vector<std::uint16_t> gammaTable(std::uint32_t size, gamma_values::GammaTriple gamma);

// A sealed memory file holding the table from offset 0, for the compositor to read; -1 with
// errno where none can be made.
int tableFile(const std::vector<std::uint16_t> &table);

} // namespace wayland_gamma
