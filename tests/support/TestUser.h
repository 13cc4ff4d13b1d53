// SPDX-License-Identifier: MIT
#pragma once

#include "TempDir.h"
#include "login_entry/LoginEntry.h"

// A user whose login entry lives in the test's own folder, so no test reads or writes the
// machine's home folders.
inline login_entry::UserContext testUser(const TempDir &dir, bool root = false) {
    return {dir.file("config-home/autostart/org.gammatune.apply.desktop"), root, {}};
}
