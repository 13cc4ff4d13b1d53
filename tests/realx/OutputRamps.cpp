// SPDX-License-Identifier: MIT
// What RandR holds for each output, for the real-X scenarios to judge: one line an output that
// is on, "NAME R G B plain" or "NAME R G B curve", the gamma read from its CRTC's ramp, to three
// decimals, or, with --precise, to five as read before that rounding (for a product with the
// screen-wide gamma to judge).
//   output_ramps [--precise] [NAME]    only that output's line; exit status 1 where it is not on
#include "output_gamma/RandrOutputs.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv) {
    const bool precise = argc > 1 && std::string(argv[1]) == "--precise";
    if (precise) {
        --argc;
        ++argv;
    }
    const int decimals = precise ? 5 : 3;
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "output_ramps: cannot open the display\n");
        return 2;
    }
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; screenNumber > 0; --screenNumber)
        xcb_screen_next(&screen);
    output_gamma::RandrOutputs outputs(connection, screen.data->root);
    bool found = false;
    for (const output_gamma::OutputInfo &output : outputs.list()) {
        if (argc > 1 && output.name != argv[1])
            continue;
        const auto ramp = outputs.ramp(output);
        if (!ramp)
            continue;
        const output_gamma::RampReading read = output_gamma::readRamp(*ramp);
        const gamma_values::GammaTriple gamma = precise ? read.estimate : read.gamma;
        std::printf("%s %.*f %.*f %.*f %s\n", output.name.c_str(), decimals, double(gamma.red),
                    decimals, double(gamma.green), decimals, double(gamma.blue),
                    read.plain ? "plain" : "curve");
        found = true;
    }
    xcb_disconnect(connection);
    return found ? 0 : 1;
}
