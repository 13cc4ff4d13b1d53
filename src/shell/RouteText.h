// SPDX-License-Identifier: MIT
#pragma once

#include "config_save/SaveOutcome.h"
#include "config_save/ServerLog.h"
#include "config_save/ServerSave.h"
#include "gamma_values/GammaTriple.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace shell {

// The start's texts of the route a save takes: where Save will write, and where the running
// server read another file than a server started as the desktop starts it reads.
class RouteText {
    Q_DECLARE_TR_FUNCTIONS(RouteText)
public:
    // Where a save will write, from its plan; empty where it would write nothing.
    static QString whereSaveGoes(const config_save::SavePlan &plan);

    // Where the running server's log says it read another main file than the one the save's
    // route writes for (XF86Config-4 among them, which today's servers do not read first): empty
    // where they agree, or where there is no log.
    static QString logDisagrees(const config_save::SavePlan &plan,
                                const std::optional<config_save::ServerLog> &log);
};

} // namespace shell
