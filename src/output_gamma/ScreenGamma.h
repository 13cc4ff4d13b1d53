// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_values/GammaTriple.h"

#include <xcb/xcb.h>

#include <optional>

namespace output_gamma {

// The screen-wide gamma, the one xgamma prints and sets, as the XFree86-VidMode extension's
// get-gamma request gives it for the screen of that number: one round trip. Nothing where the
// server has no such extension or refuses the request.
std::optional<gamma_values::GammaTriple> readScreenGamma(xcb_connection_t *connection, int screen);

// The number of the screen whose root window is given, for readScreenGamma; 0 where none is.
int screenNumberOf(xcb_connection_t *connection, xcb_window_t root);

} // namespace output_gamma
