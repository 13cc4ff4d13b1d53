// SPDX-License-Identifier: MIT
#pragma once

#include "login_entry/LoginEntry.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace shell {

// Starts a keeper, `program` with `arguments`, in a session of its own, so that it outlives the
// window: its process id, or none where it could not be started. Both Apply at login and the
// window on a Wayland session start theirs so.
std::optional<qint64> startKeeperProgram(const QString &program, const QStringList &arguments);

// Starts the keeper for the rest of this session, as the login entry just written will at the
// next login: this program, by its full path, with --keep, on the window's display (DISPLAY,
// which the window set to it), in a session of its own, so that it outlives the window. A keeper
// already there says so and ends; that one follows the entry anyway. Where the program's own
// path is unknown none is started: another one found on the search path may be another version.
void startKeeper(const login_entry::UserContext &user);

} // namespace shell
