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

// The status line's texts for saves that reach the X server without XF86Config-4: where Save
// will write, and what a save into the server's main file or its snippets did.
class RouteText {
    Q_DECLARE_TR_FUNCTIONS(RouteText)
public:
    // Where a save will write, from its plan; empty where it would write nothing.
    static QString whereSaveGoes(const config_save::SavePlan &plan);

    // Where the running server's log says it read another main file than the one the save's
    // route writes for: empty where they agree, or where there is no log.
    static QString logDisagrees(const config_save::SavePlan &plan,
                                const std::optional<config_save::ServerLog> &log);

    // A saved outcome that made, emptied or left a file, or took a section out; nothing for
    // the Gamma line written into a section, which the usual texts tell.
    static std::optional<QString> savedChange(const config_save::SaveOutcome &outcome,
                                              gamma_values::GammaTriple values);

    // Why nothing was saved, for the refusals of these saves alone.
    static std::optional<QString> refusal(const config_save::SaveOutcome &outcome,
                                          gamma_values::GammaTriple values);

    // The advice after a refused link, for a file among the server's snippets.
    static QString linkedSnippet(const config_save::SaveOutcome &outcome);
    static QString hardLinkedSnippet(const config_save::SaveOutcome &outcome);
};

} // namespace shell
