// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/ConfigIndex.h"
#include "config_save/SaveOutcome.h"
#include "gamma_values/GammaTriple.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace config_save {

// The whole rewrite of one configuration in memory, through the save's own planner (planSave)
// and edits, as a save of that file alone makes it: read in blocks of the given size, the Gamma
// line for the screen's Monitor section, or for one RandR output's when `output` is given.
// Nothing where the save would refuse; `refusal` tells why.
struct TextRewrite {
    std::optional<SaveOutcome> refusal;
    std::string section; // the Identifier of the section that takes the line
    bool dependsOnSeat = false;
    std::optional<std::string> text;
    std::vector<config_reader::Edit> edits; // the edits that made it, in order
};
TextRewrite rewriteText(std::string_view text, gamma_values::GammaTriple triple,
                        std::size_t blockSize = 1 << 20, std::size_t maxChanges = 4096,
                        std::optional<std::string_view> output = std::nullopt);

} // namespace config_save
