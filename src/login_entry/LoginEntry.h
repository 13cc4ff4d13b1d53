// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_values/GammaTriple.h"
#include "login_entry/LoginGamma.h"

#include <optional>
#include <string>
#include <vector>

namespace login_entry {

// Who runs the program, as far as keeping the gamma for their own login goes.
struct UserContext {
    std::string loginEntry; // the autostart entry's path
    bool root = false;      // the effective user is root, as under sudo
    // The program the entry runs as the keeper: this one, by its full path; "gammatune", found
    // on the search path at login, where it is empty.
    std::string program;
};

inline constexpr const char *kLoginEntryName = "org.gammatune.apply.desktop";

// The entry's path by the XDG Base Directory rules: under $XDG_CONFIG_HOME/autostart when that
// is an absolute path, else under $HOME/.config/autostart. Empty when neither gives a folder.
std::string loginEntryPath(const char *configHome, const char *home);

// The user running the program: their entry's path from the environment, whether they are
// root, and the program itself. The home folder comes from the password database when HOME is
// not set.
UserContext currentUser();

// The autostart entry that sets the three channels of all displays at login, with "%0.3f"
// values.
std::string loginEntryText(gamma_values::GammaTriple channels);

struct LoginOutcome {
    enum class Kind { Written, Removed, RefusedAsRoot, Failed };
    // For Failed: the step that failed, on `path` (and `other`, for a move).
    enum class Step { None, FindHome, CreateFolder, CreateFile, Write, Move, Remove };
    Kind kind = Kind::Written;
    Step step = Step::None;
    int error = 0;
    std::string path;
    std::string other;
};

// A failed outcome in the log's English words, such as "cannot create the folder
// /home/ann/.config/autostart: Not a directory"; empty for any other.
std::string describe(const LoginOutcome &outcome);

// Writes the entry like the server configuration: a new file in the same folder, synced, then
// renamed over the old one. Missing folders are made with mode 0700, the entry has mode 0644.
// A failure leaves any earlier entry as it was. An entry that is a link to a regular file is
// written where it leads, so that the link stays. As root nothing is written.
LoginOutcome writeLoginEntry(const UserContext &user, gamma_values::GammaTriple channels);
// The same for all that the entry is to keep, for all displays and for outputs.
LoginOutcome writeLoginEntry(const UserContext &user, const LoginGamma &kept);

// What reading the user's entry found. A symbolic link is followed to what it names; only a
// regular file is read (a FIFO or a device is not opened, so never waited on).
struct EntryReading {
    enum class Kind {
        Absent,         // nothing at the entry's path
        Read,           // `kept` is what it keeps, `problems` what it leaves out
        Hidden,         // Hidden=true: the desktop does not run it, and it keeps nothing
        Unreadable,     // `error` says why, as an errno
        NotRegularFile, // a FIFO, a folder, a device
    };
    Kind kind = Kind::Absent;
    int error = 0;
    LoginGamma kept;
    std::vector<std::string> problems;
    std::string program; // for Read: the program its Exec key runs
};
EntryReading readEntry(const UserContext &user);

// What the user's entry keeps now: nothing where there is none, or it cannot be read, or it is
// hidden, or it is not a regular file.
LoginGamma readLoginEntry(const UserContext &user);

// The program the entry runs, where it is a path to no program the user can run: an entry
// written by a build tree since removed. Such an entry applies nothing at login, and hides the
// system's entry of the same name. Nothing where there is no entry, it runs a program found by
// name at login, or its program is there.
std::optional<std::string> missingProgram(const UserContext &user);

// Removes the entry; one that is already gone counts as removed. As root nothing is removed.
LoginOutcome removeLoginEntry(const UserContext &user);

// What is at the entry's path, as readEntry finds it: only a regular file that can be read
// (itself or where a symbolic link leads) and is not hidden counts as the entry; a FIFO or a
// folder there is never waited on, and is told apart.
enum class LoginEntryState { Absent, Present, NotRegularFile };
LoginEntryState loginEntryState(const UserContext &user);

} // namespace login_entry
