// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <sys/types.h>

namespace keeper_link {

// Whether the program runs on a Wayland session: WAYLAND_DISPLAY names a compositor's socket
// that is there, found as libwayland finds it (an absolute path, else in XDG_RUNTIME_DIR). One
// left over from a session that ended names nothing, and the program then works on X. Both the
// window and the keeper go by it.
bool waylandSession(const char *waylandDisplay, const char *runtimeDir);

// The keeper's socket and lock for a Wayland display, in the user's runtime folder.
struct Places {
    std::string socket;  // $XDG_RUNTIME_DIR/gammatune-keeper-<display>.sock
    std::string lock;    // $XDG_RUNTIME_DIR/gammatune-keeper-<display>.lock
    std::string display; // the basename of WAYLAND_DISPLAY's socket
    // Where there are no places: why, in one English line without the program's name.
    std::string refusal;
    bool found() const { return refusal.empty(); }
};

// The places for WAYLAND_DISPLAY (unset or empty: "wayland-0", as libwayland takes it), which
// may be a name in the runtime folder or an absolute path. There are none where the runtime
// folder is not set, not an absolute path, not a folder owned by `user`, or open to its group
// or others, or where the socket's path would be too long for a socket address.
Places keeperPlaces(const char *runtimeDir, const char *waylandDisplay, uid_t user);

} // namespace keeper_link
