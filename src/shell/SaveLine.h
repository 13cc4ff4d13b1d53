// SPDX-License-Identifier: MIT
#pragma once

#include "config_save/ConfigPaths.h"
#include "config_save/ServerLog.h"
#include "config_save/ServerSave.h"
#include "gamma_control/GammaQuery.h"
#include "gamma_values/GammaTriple.h"
#include "safe_file/RegularFile.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace shell {

// Why Save cannot keep what the sliders show, where it cannot.
enum class NotKeepable {
    No,           // it can
    Unreadable,   // the chosen output's ramp cannot be read, or the server refused one
    Curve,        // the chosen output's ramp is no plain gamma
    BeyondRange,  // the chosen output's gamma is beyond what the X server takes
    CurvesOnAll,  // under All displays, a monitor has a curve that no plain gamma is
    OthersBeyond, // under All displays, a monitor's own gamma beside the sliders' is beyond it
};

// What the line beside Save says: where Save writes and whether it can, on every route and
// after every move.
struct SaveLineFacts {
    bool gammaSettable = true; // the sliders can set the gamma of what they are for
    gamma_control::QueryOutcome query;
    bool onXWayland = false;
    safe_file::OpenedFile::Problem configProblem = safe_file::OpenedFile::Problem::None;
    int configError = 0;
    std::string output; // the output chosen, or empty for all displays
    NotKeepable notKeepable = NotKeepable::No;
    // Where a save for what the sliders are for would write: its plan, the file it writes
    // first, and the values it keeps there.
    std::optional<config_save::SavePlan> plan;
    std::optional<config_save::ServerLog> serverLog; // what the running server says it read
    config_save::ConfigPaths routePaths;
    gamma_values::GammaTriple values{1.0f, 1.0f, 1.0f};
    bool asksForPassword = false; // it saves through pkexec
    // Where this user may not write what Save writes and cannot ask for a password: the command
    // that starts the program as root. Empty where Save can write.
    std::string rootCommand;
};

class SaveLine {
    Q_DECLARE_TR_FUNCTIONS(SaveLine)
public:
    static QString of(const SaveLineFacts &facts);
    // The Save button's description: what it writes and where.
    static QString buttonDescription(const SaveLineFacts &facts);

    // The files a save would write, first the one it writes first.
    static std::vector<std::string> files(const SaveLineFacts &facts);

    static QString saveStaysOff(const config_save::ConfigPaths &routePaths);
    static QString configUnusable(safe_file::OpenedFile::Problem problem, int error,
                                  const config_save::ConfigPaths &paths);

private:
    static QString notKeepable(const SaveLineFacts &facts);
    static QString writes(const SaveLineFacts &facts);
    static QString destination(const SaveLineFacts &facts);
};

} // namespace shell
