// SPDX-License-Identifier: MIT
#pragma once

#include "output_gamma/Outputs.h"

#include <memory>

namespace shell {

// The outputs of the display the window is on, through RandR in the program itself (no process
// started), over a connection of their own to the display Qt is on, whose descriptor the window
// waits on for the server's answers. Nothing where the window is not on X (such as Qt's
// offscreen platform).
std::unique_ptr<output_gamma::Outputs> displayOutputs();

} // namespace shell
