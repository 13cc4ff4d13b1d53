// SPDX-License-Identifier: MIT
#pragma once

#include "output_gamma/Outputs.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace gamma_keeper {

// What the RandR notifications told of the outputs since they were last taken, followed in the
// order they came, so that nothing between two takes is lost. The server keeps a CRTC's ramp
// while it is off and across a change of its mode or place, so an output has its ramp still
// where it gets back the CRTC it last had and no other output had it in between: it is touched,
// as one whose CRTC changes otherwise is, and keeps what the user set unless its ramp is the
// identity. An output that gets a CRTC it did not have, or one another output had meanwhile,
// comes on, however many changes came in between.
class OutputChanges {
public:
    // The outputs on at the start, and their CRTCs; every other CRTC has driven none.
    void start(const std::vector<output_gamma::OutputInfo> &on);
    // An output's notification: the CRTC it has now, 0 for none.
    void outputChanged(std::uint32_t output, std::uint32_t crtc);
    // A CRTC's notification: its mode, place or size changed.
    void crtcChanged(std::uint32_t crtc);
    // Something was told since the last take.
    bool pending() const;

    struct Taken {
        std::vector<output_gamma::OutputInfo> cameOn;
        std::vector<output_gamma::OutputInfo> touched;
    };
    // Of the outputs on now, those that came on and those touched since the last take.
    Taken take(const std::vector<output_gamma::OutputInfo> &on);

private:
    std::map<std::uint32_t, std::uint32_t> lastOutputOf_; // of each CRTC
    std::set<std::uint32_t> cameOn_, touchedOutputs_, touchedCrtcs_;
};

} // namespace gamma_keeper
