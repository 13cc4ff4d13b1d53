// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace output_gamma {

// The monitor's own name from its EDID (the display descriptor "monitor name" of the base
// block), its padding taken off and anything but printable ASCII left out; empty where the
// EDID holds none or is no EDID.
std::string monitorNameFromEdid(const std::uint8_t *edid, std::size_t size);

} // namespace output_gamma
