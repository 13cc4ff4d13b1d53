// SPDX-License-Identifier: MIT
#pragma once

#include "gamma/GammaTriple.h"

#include <string>

namespace config {

// Who runs the program, as far as keeping the gamma for their own login goes.
struct UserContext {
    std::string loginEntry; // the autostart entry's path
    bool root = false;      // the effective user is root, as under sudo
};

inline constexpr const char *kLoginEntryName = "org.gammatune.apply.desktop";

// The entry's path by the XDG Base Directory rules: under $XDG_CONFIG_HOME/autostart when that
// is an absolute path, else under $HOME/.config/autostart. Empty when neither gives a folder.
std::string loginEntryPath(const char *configHome, const char *home);

// The user running the program: their entry's path from the environment, and whether they are
// root. The home folder comes from the password database when HOME is not set.
UserContext currentUser();

// The autostart entry that sets the three channels at login, with "%0.3f" values.
std::string loginEntryText(gammactl::GammaTriple channels);

struct LoginOutcome {
    enum class Kind { Written, Removed, RefusedAsRoot, Failed };
    Kind kind = Kind::Written;
    std::string reason; // for Failed: what failed and why
};

// Writes the entry like the server configuration: a new file in the same folder, synced, then
// renamed over the old one. Missing folders are made with mode 0700, the entry has mode 0644.
// A failure leaves any earlier entry as it was. As root nothing is written.
LoginOutcome writeLoginEntry(const UserContext &user, gammactl::GammaTriple channels);

// Removes the entry; one that is already gone counts as removed. As root nothing is removed.
LoginOutcome removeLoginEntry(const UserContext &user);

// Whether the entry exists and can be read; it is opened once and not read.
bool loginEntryExists(const UserContext &user);

} // namespace config
