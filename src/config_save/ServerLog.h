// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace config_save {

// What the running X server's log says it read of its configuration.
struct ServerLog {
    std::string path;                    // the log
    std::optional<std::string> mainFile; // "Using config file: ..."
    std::optional<std::string> folder;   // "Using config directory: ..."
};

// Reads the lines that name the files, up to the system folder's, which comes last; nothing
// where the log cannot be read or names none of them (a server that logs elsewhere, or no Xorg
// at all). A log that names the system folder alone tells that the server read no main file.
std::optional<ServerLog> readServerLog(const std::string &path);

// The server's number in a DISPLAY value such as ":0", ":1.0" or "unix:2"; nothing for a display
// on another machine, whose log is not here.
std::optional<unsigned> displayNumber(std::string_view display);

// The X screen of a DISPLAY value such as ":0.1" (0 where it names none); nothing where it is
// no display of this machine's.
std::optional<unsigned> screenNumber(std::string_view display);

// The logs a server of that number writes, the newest first where several are there:
// <folder>/Xorg.<n>.log in each folder (/var/log for a server started by root,
// ~/.local/share/xorg for one run by the user).
std::optional<ServerLog> newestServerLog(const std::vector<std::string> &folders, unsigned number);

// The outputs of the first X screen that the server's log at `path` names at its start, each
// once, in its order: it tells every output, on or off, which Monitor section it takes ("Output
// DUMMY1 has no monitor section", "Output HDMI-1 using monitor section mon"). Only names a save
// takes (see isOutputName), at most kMostServerOutputs; none where the log cannot be read.
std::vector<std::string> loggedOutputs(const std::string &path);

} // namespace config_save
