// SPDX-License-Identifier: MIT
#pragma once

#include "output_gamma/Outputs.h"

#include <xcb/xcb.h>

#include <deque>

namespace output_gamma {

// The outputs of the screen whose root window is given, through the RandR extension on an
// open connection, which stays the caller's: the requests of one listing go out together and
// their replies are read after, so that it waits for the server three times whatever the number
// of outputs.
class RandrOutputs : public Outputs {
public:
    RandrOutputs(xcb_connection_t *connection, xcb_window_t root);

    std::vector<OutputInfo> list() override;
    // Whether the server has RandR 1.3 or later, which everything here needs.
    bool present() const { return present_; }
    // The names of all the screen's outputs, on or off.
    std::vector<std::string> names() override;
    std::optional<OutputRamp> ramp(const OutputInfo &output) override;
    void setRamp(const OutputInfo &output, const OutputRamp &ramp) override;
    std::optional<SetOutcome> settled() override;
    std::optional<gamma_values::GammaTriple> screenGamma() override;
    ~RandrOutputs() override;

private:
    // A ramp sent, and the request after it whose reply tells that the server has dealt with
    // it (a request that has no reply of its own is told of only when it fails).
    struct Sent {
        std::string output;
        xcb_void_cookie_t set;
        xcb_get_input_focus_cookie_t after;
    };
    xcb_connection_t *connection_;
    xcb_window_t root_;
    int screen_ = 0; // the number of the root's screen, for the screen-wide gamma
    bool present_ = false;
    std::deque<Sent> sent_;
};

} // namespace output_gamma
