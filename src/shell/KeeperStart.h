// SPDX-License-Identifier: MIT
#pragma once

#include "login_entry/LoginEntry.h"

namespace shell {

// Starts the keeper for the rest of this session, as the login entry just written will at the
// next login: this program, by its full path, with --keep, on the window's display (DISPLAY,
// which the window set to it), in a session of its own, so that it outlives the window. A keeper
// already there says so and ends; that one follows the entry anyway. Where the program's own
// path is unknown none is started: another one found on the search path may be another version.
void startKeeper(const login_entry::UserContext &user);

} // namespace shell
