// SPDX-License-Identifier: MIT
#pragma once

#include "output_gamma/Outputs.h"

#include <map>
#include <string>
#include <vector>

namespace gamma_keeper {

// The outputs as they were last seen, to tell which came on: an output that gets a CRTC, or
// whose CRTC, mode or place changes, comes on; one that stays as it was does not, whatever its
// ramp (a move in the window stays the user's).
class ComingOn {
public:
    // Of the outputs on now, those that came on since the last look; the first look takes them
    // as they are, none coming on.
    std::vector<output_gamma::OutputInfo> look(const std::vector<output_gamma::OutputInfo> &on);

private:
    struct Seen {
        std::uint32_t crtc = 0, mode = 0;
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Seen &) const = default;
    };
    std::map<std::string, Seen> seen_;
    bool looked_ = false;
};

} // namespace gamma_keeper
