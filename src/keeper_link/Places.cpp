// SPDX-License-Identifier: MIT
#include "keeper_link/Places.h"

#include <sys/stat.h>
#include <sys/un.h>

namespace keeper_link {

namespace {
// Works out whether a Wayland compositor's socket is there, and where the keeper's socket and lock
// belong for that display. keeperPlaces checks the runtime folder first, then takes the display's
// basename and builds both paths from one stem, so that they differ in their ending alone. A check
// that fails returns at once with a reason in place of paths. Nothing is created here; the file
// system is just looked at.
std::string displayBasename(const char *waylandDisplay) {
    std::string display = waylandDisplay && *waylandDisplay ? waylandDisplay : "wayland-0";
    while (display.size() > 1 && display.back() == '/')
        display.pop_back();
    return display.substr(display.rfind('/') + 1);
}

// The paths stay empty, and found() goes by the refusal alone, so `why` must not be empty.
Places refused(std::string why) {
    Places places;
    places.refusal = std::move(why);
    return places;
}
} // namespace

bool waylandSession(const char *waylandDisplay, const char *runtimeDir) {
    if (!waylandDisplay || !*waylandDisplay)
        return false;
    std::string socket = waylandDisplay;
    if (socket.front() != '/') {
        if (!runtimeDir || *runtimeDir != '/')
            return false;
        socket = std::string(runtimeDir) + "/" + socket;
    }
    struct stat status {};
    return stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

Places keeperPlaces(const char *runtimeDir, const char *waylandDisplay, uid_t user) {
    if (!runtimeDir || !*runtimeDir)
        return refused("XDG_RUNTIME_DIR is not set: the keeper's socket has no place");
    const std::string folder = runtimeDir;
    if (folder.front() != '/')
        return refused("XDG_RUNTIME_DIR " + folder +
                       " is not an absolute path: the keeper's socket has no place there");
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return refused("XDG_RUNTIME_DIR " + folder +
                       " is not a folder: the keeper's socket has no place there");
    if (status.st_uid != user)
        return refused("XDG_RUNTIME_DIR " + folder +
                       " belongs to another user: the keeper's socket has no place there");
    // 077 covers the bits of the group and of others: 0700 passes, while 0750 leaves 050 and is
    // refused.
    if ((status.st_mode & 077) != 0)
        return refused("XDG_RUNTIME_DIR " + folder +
                       " is open to other users: the keeper's socket has no place there");
    const std::string display = displayBasename(waylandDisplay);
    // A display of "/" comes out empty, as nothing follows its last slash.
    if (display.empty() || display == "." || display == "..")
        return refused("WAYLAND_DISPLAY names no socket: the keeper's socket has no name");
    Places places;
    places.display = display;
    const std::string stem =
        folder + (folder.back() == '/' ? "" : "/") + "gammatune-keeper-" + display;
    places.socket = stem + ".sock";
    places.lock = stem + ".lock";
    // An equal size is refused too, since the address also holds the terminating zero: of 108
    // bytes on Linux, a path may fill 107.
    if (places.socket.size() >= sizeof(sockaddr_un{}.sun_path))
        return refused("the keeper's socket " + places.socket + " has too long a path");
    return places;
}

} // namespace keeper_link
