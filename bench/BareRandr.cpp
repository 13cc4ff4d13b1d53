// SPDX-License-Identifier: MIT
#include "BareRandr.h"

#include "output_gamma/OutputRamp.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <string>

// Holds one X connection, one CRTC and its ramp for the object's life, so a move repeats no
// lookup. The constructor fills them in that order, and setRed() may run only once ready() is
// true, since it writes into the ramp.
struct BareRandr::State {
    Display *display = nullptr;
    RRCrtc crtc = 0;
    XRRCrtcGamma *ramp = nullptr;
};

BareRandr::BareRandr(const char *output) : state_(std::make_unique<State>()) {
    State &s = *state_;
    s.display = XOpenDisplay(nullptr);
    if (!s.display)
        return;
    XRRScreenResources *resources =
        XRRGetScreenResourcesCurrent(s.display, DefaultRootWindow(s.display));
    for (int i = 0; resources && i < resources->noutput; ++i) {
        XRROutputInfo *info = XRRGetOutputInfo(s.display, resources, resources->outputs[i]);
        if (info && std::string(info->name) == output)
            s.crtc = info->crtc;
        XRRFreeOutputInfo(info);
    }
    XRRFreeScreenResources(resources);
    // An output that is off has CRTC 0, so the ramp stays null and ready() is false.
    if (s.crtc)
        s.ramp = XRRGetCrtcGamma(s.display, s.crtc);
}

BareRandr::~BareRandr() {
    if (state_->ramp)
        XRRFreeGamma(state_->ramp);
    if (state_->display)
        XCloseDisplay(state_->display);
}

bool BareRandr::ready() const {
    return state_->ramp && state_->ramp->size > 0;
}

void BareRandr::setRed(float gamma) {
    State &s = *state_;
    const std::vector<std::uint16_t> curve =
        output_gamma::gammaCurve(gamma, std::size_t(s.ramp->size));
    // Green and blue keep the values read at construction and are sent again with red.
    std::copy(curve.begin(), curve.end(), s.ramp->red);
    XRRSetCrtcGamma(s.display, s.crtc, s.ramp);
    XSync(s.display, False);
}
