// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

// The floor of a move on one output: a bare program with a connection of its own, which found
// the output's CRTC once, and for each move makes the changed channel's curve, gives the CRTC
// the ramp through Xlib's RandR (XRRSetCrtcGamma) and waits for the server (XSync). Xlib's
// names stay in its own file.
class BareRandr {
public:
    explicit BareRandr(const char *output);
    ~BareRandr();
    bool ready() const;
    void setRed(float gamma);

private:
    struct State;
    std::unique_ptr<State> state_;
};
