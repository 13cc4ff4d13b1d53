// SPDX-License-Identifier: MIT
#pragma once

#include "config_save/SaveArguments.h"
#include "config_save/SaveOutcome.h"
#include "gamma_values/GammaTriple.h"

#include <string>
#include <string_view>
#include <vector>

namespace save_client {

// The programs of a save made by a user who is not root: pkexec, which asks the desktop's
// authentication agent for an administrator's password (polkit), and the helper it runs as
// root, which saves. Both paths are fixed when the program is built.
struct PrivilegedSaver {
    std::string pkexec;
    std::string helper;
};

inline constexpr const char *kPkexecPath = "/usr/bin/pkexec";

PrivilegedSaver installedSaver();

// Whether both programs are there to be run: regular files that may be executed. Two looks at
// fixed paths; nothing is run.
bool available(const PrivilegedSaver &saver);

// pkexec's arguments for a save: no terminal agent, the helper's absolute path, and the
// request as the helper reads it (see config_save::requestArguments).
std::vector<std::string> privilegedSaveArguments(const PrivilegedSaver &saver,
                                                 const config_save::SaveRequest &request);

// What a privileged save came to, from pkexec's exit status and what it and the helper wrote.
struct PrivilegedResult {
    enum class Kind {
        Finished,      // the helper ran; `outcome` is what it did
        Cancelled,     // the authentication dialog was dismissed
        NotAuthorised, // polkit said no, or the password was wrong
        NoAgent,       // no authentication agent runs for this session
        PkexecFailed,  // pkexec could not run the helper; `message` is its first line
        HelperFailed,  // the helper ended without telling an outcome
    };
    Kind kind = Kind::Finished;
    config_save::SaveOutcome outcome;               // the last of `outcomes`
    std::vector<config_save::SaveOutcome> outcomes; // for Finished: one a section changed
    std::string message; // for PkexecFailed and HelperFailed: the first line of standard error
    int exitStatus = 0;  // for HelperFailed: the exit status, or -1 when a signal ended it
};

// `exitStatus` is pkexec's exit status, or -1 when a signal ended it.
PrivilegedResult readPrivilegedResult(int exitStatus, std::string_view out, std::string_view err);

// The result in the log's English words; empty for a finished save.
std::string describe(const PrivilegedResult &result);

} // namespace save_client
