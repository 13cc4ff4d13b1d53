// SPDX-License-Identifier: MIT
#include "gamma_keeper/OutputChanges.h"

namespace gamma_keeper {

// Sorts RandR notifications into outputs that came on and outputs only touched, by remembering the
// last output of each CRTC. Notifications just gather ids; take matches these with the outputs on
// now and clears them, while the CRTC record lives on.
void OutputChanges::start(const std::vector<output_gamma::OutputInfo> &on) {
    lastOutputOf_.clear();
    for (const output_gamma::OutputInfo &output : on)
        lastOutputOf_[output.crtc] = output.id;
}

void OutputChanges::outputChanged(std::uint32_t output, std::uint32_t crtc) {
    // The record stays when an output goes off: output 5 leaving CRTC 1 and returning is touched,
    // but comes on if output 6 had CRTC 1 meanwhile.
    if (crtc == 0)
        return;
    const auto last = lastOutputOf_.find(crtc);
    if (last == lastOutputOf_.end() || last->second != output)
        cameOn_.insert(output);
    else
        touchedOutputs_.insert(output);
    lastOutputOf_[crtc] = output;
}

void OutputChanges::crtcChanged(std::uint32_t crtc) {
    touchedCrtcs_.insert(crtc);
}

bool OutputChanges::pending() const {
    return !cameOn_.empty() || !touchedOutputs_.empty() || !touchedCrtcs_.empty();
}

OutputChanges::Taken OutputChanges::take(const std::vector<output_gamma::OutputInfo> &on) {
    Taken taken;
    for (const output_gamma::OutputInfo &output : on) {
        if (cameOn_.count(output.id))
            taken.cameOn.push_back(output);
        else if (touchedOutputs_.count(output.id) || touchedCrtcs_.count(output.crtc))
            taken.touched.push_back(output);
    }
    cameOn_.clear();
    touchedOutputs_.clear();
    touchedCrtcs_.clear();
    return taken;
}

} // namespace gamma_keeper
