// SPDX-License-Identifier: MIT
#pragma once

namespace shell {

// The toolkit's application main: starts Qt with the command line, loads the window with its
// controller, runs the event loop and returns its result.
int applicationMain(int argc, char **argv);

} // namespace shell
