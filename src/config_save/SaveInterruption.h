// SPDX-License-Identifier: MIT
#pragma once

namespace config_save {

// While one lives, the signals that ask a process to end (SIGHUP, SIGINT, SIGQUIT, SIGTERM: a
// terminal's Ctrl+C or hang-up, a kill) do not end it: the first is noted, and a save that sees
// it (see interruptionSignal) stops where nothing is replaced yet, leaving no file behind, or
// finishes the file it has put in place already and replaces no other, so that it can always
// tell what it did. Only one lives at a time.
class SaveInterruption {
public:
    SaveInterruption();
    // Puts back what each signal did before; the signal noted, if any, then does that.
    ~SaveInterruption();
    SaveInterruption(const SaveInterruption &) = delete;
    SaveInterruption &operator=(const SaveInterruption &) = delete;

    // Forgets the signal noted: the caller has told what came of it and ends on its own.
    void handled();
};

// The signal noted since a SaveInterruption was made, or 0.
int interruptionSignal();

} // namespace config_save
