// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace shell {

// What the command line asks before any window is made: the help, the version, the keeper, or
// the window on a display. Qt's own options (-platform, -style, ...) are left for Qt, and any other option is an
// error; --display is Qt's too, and read here as well, so that everything the program does goes to
// the display the window is on.
struct CommandLine {
    enum class Ask { Window, Help, Version, Keep };
    Ask ask = Ask::Window;
    std::string display; // --display or -display; empty for DISPLAY's
    // Why the command line cannot be read, in one line; empty where it can. Help and the version
    // are answered all the same.
    std::string problem;
    // Whether Qt is to open an X display: no -platform and no QT_QPA_PLATFORM name another
    // platform (`platformVariable`, QT_QPA_PLATFORM's value, may be null), and where neither
    // names one, an X display is named on the command line or no Wayland session offers Qt its
    // own (`waylandDisplay`, that of a compositor that is there, may be null).
    bool opensX = true;
};

CommandLine readCommandLine(int argc, const char *const *argv, const char *platformVariable,
                            const char *waylandDisplay);

// The texts for --help and --version, in English, as standard output stays.
std::string helpText();
std::string versionText();

// Opens a connection to the display (empty: DISPLAY's) and closes it again; where none can be
// had, the one line that says which display could not be opened and that the program needs one.
std::optional<std::string> displayProblem(const std::string &display, const char *displayVariable);

// Runs the keeper in place of this program, for the display given (empty: DISPLAY's): the one
// beside this program where it is there, else the installed one. Returns only where neither
// can be run, with the one line that says so.
std::string runKeeper(const std::string &display);

} // namespace shell
