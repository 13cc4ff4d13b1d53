// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace shell {

// The command that starts this program as root from where it runs, for the advice to save as
// root: "sudo gammatune" where sudo finds it by name (installed, or `program` empty), else its
// path from `folder`, the current one ("sudo build/gammatune" from a clone), else its whole
// path; quoted for the shell where it needs to be.
std::string rootCommand(const std::string &program, const std::string &folder);

// The current folder, or empty where it cannot be told.
std::string currentFolder();

} // namespace shell
