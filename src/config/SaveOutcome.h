// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace config {

// What a save did, for the window to tell.
struct SaveOutcome {
    enum class Kind {
        Saved,        // the configuration holds the new Gamma line; the backup the previous file
        NoAnchor,     // nothing changed: the file has no VertRefresh entry to follow
        ConfigIsLink, // nothing changed: replacing a symbolic link would break it
        Failed,       // nothing changed: a step failed, `reason` says which and why
    };

    Kind kind = Kind::Saved;
    // For every kind but Saved, in the words of the log, such as
    // "cannot create /etc/X11/XF86Config-4.Quillbrankmoorset: Permission denied".
    std::string reason;
    // The system's error number behind a failed step, or 0.
    int error = 0;

    bool saved() const { return kind == Kind::Saved; }
};

// A failed step: what was being done, and the reason errno gives.
SaveOutcome failedStep(const std::string &what, int error);

// The one message a save that did not complete prints, for the configuration at the path.
std::string problemMessage(const std::string &configPath);

} // namespace config
