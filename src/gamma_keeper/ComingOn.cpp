// SPDX-License-Identifier: MIT
#include "gamma_keeper/ComingOn.h"

namespace gamma_keeper {

// Compares each output's CRTC, mode, position and size with the record from the previous call and
// returns those that are new or differ. The first call only fills the record.
std::vector<output_gamma::OutputInfo>
ComingOn::look(const std::vector<output_gamma::OutputInfo> &on) {
    std::map<std::string, Seen> now;
    std::vector<output_gamma::OutputInfo> came;
    for (const output_gamma::OutputInfo &output : on) {
        const Seen seen{output.crtc, output.mode, output.x, output.y, output.width, output.height};
        now[output.name] = seen;
        const auto before = seen_.find(output.name);
        if (looked_ && (before == seen_.end() || !(before->second == seen)))
            came.push_back(output);
    }
    // Replaces the whole record, so an output missing now counts as new when it returns.
    seen_ = std::move(now);
    looked_ = true;
    return came;
}

} // namespace gamma_keeper
