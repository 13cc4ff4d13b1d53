// SPDX-License-Identifier: MIT
#pragma once

#include "output_gamma/Outputs.h"

#include <memory>

namespace shell {

// The outputs of the display the window is on, through RandR on the toolkit's own connection
// to the X server, so that listing them and setting their ramps opens no second connection and
// starts no process. Nothing where the window is not on X (such as Qt's offscreen platform).
std::unique_ptr<output_gamma::Outputs> displayOutputs();

} // namespace shell
