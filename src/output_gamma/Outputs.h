// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_values/GammaTriple.h"
#include "output_gamma/OutputRamp.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace output_gamma {

// One RandR output that is on: it drives a CRTC, whose gamma ramp is the output's own.
struct OutputInfo {
    std::string name;        // the output's RandR name, such as "HDMI-1"
    std::string monitorName; // the monitor's name from its EDID, where it has one
    std::uint32_t id = 0;    // the output's RandR id, which its notifications name
    bool primary = false;
    std::uint32_t crtc = 0;
    std::uint32_t mode = 0;                  // the CRTC's mode
    int x = 0, y = 0, width = 0, height = 0; // where the CRTC shows, in screen pixels
    std::size_t rampSize = 0;
};

// A ramp the server refused: for which output, and why, in the log's English words. Both empty
// where it refused none.
struct SetOutcome {
    std::string output;
    std::string error;
};

// The outputs of the display and their ramps. The window's is RandR over a connection of its own
// to the X server; the tests give others.
class Outputs {
public:
    virtual ~Outputs() = default;
    // The outputs that are on and have a gamma ramp, in the server's order.
    virtual std::vector<OutputInfo> list() = 0;
    // The output's ramp as its CRTC holds it now; nothing where it cannot be read.
    virtual std::optional<OutputRamp> ramp(const OutputInfo &output) = 0;
    // Sends the ramp to the output's CRTC without waiting for the server's answer, so that a
    // move while the user drags never waits for a round trip; settled() tells what came of it.
    virtual void setRamp(const OutputInfo &output, const OutputRamp &ramp) = 0;
    // What came of the ramps sent so far, once the server has answered for all of them:
    // nothing before that; then the first that the server refused, with why, or an empty
    // SetOutcome where it took them all. Each ramp sent is told of once.
    virtual std::optional<SetOutcome> settled() = 0;
    // A file descriptor that becomes readable when the server answers, for the caller to wait
    // on between settled() calls that find no answer yet; -1 for outputs whose settled() answers
    // at once.
    virtual int answerDescriptor() const { return -1; }
    // The names of all the server's outputs on the screen, on or off; those that are on where
    // the outputs are known no further.
    virtual std::vector<std::string> names() {
        std::vector<std::string> on;
        for (const OutputInfo &output : list())
            on.push_back(output.name);
        return on;
    }
    // The screen-wide gamma, xgamma's, as the server holds it now (another program may have set
    // it); nothing where it cannot be read.
    virtual std::optional<gamma_values::GammaTriple> screenGamma() { return std::nullopt; }
};

} // namespace output_gamma
