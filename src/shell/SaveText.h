// SPDX-License-Identifier: MIT
#pragma once

#include "StatusMessage.h"

#include "config_save/ConfigPaths.h"
#include "config_save/SaveOutcome.h"
#include "gamma_values/GammaTriple.h"
#include "save_client/PrivilegedSave.h"

#include <QCoreApplication>
#include <QString>

#include <string>
#include <vector>

namespace shell {

// One outcome of a save, and what the window knows beside it to tell it.
struct OutcomeFacts {
    config_save::SaveOutcome outcome;
    gamma_values::GammaTriple values; // what the save kept for it
    config_save::ConfigPaths paths;   // of the file it is about
    bool serverReadsConfig = true;    // the running server reads that file
    bool root = false;                // the save ran as root: no advice to become root
    std::string rootCommand = "sudo gammatune"; // what starts this program as root, where not
    // XF86Config-4's path: an outcome about another file is about one of the server's files.
    std::string xf86Config4 = {};
};

// How an outcome is told: the status line's headline and whole text and, where nothing was
// saved for a reason the user can mend, the reason as a clause and what to do, which the line
// beside Save shows before a save and after it.
struct OutcomeText {
    operator StatusMessage() const { return {headline, full}; } // NOLINT: told on the status line
    QString headline;
    QString full;
    QString clause; // for a refusal: why, after "Nothing was saved:"
    QString remedy; // for a refusal that needs the user's hand: the exact line and file
};

// The texts of a save's outcomes: each kind of outcome is told in one place, `of`.
class SaveText {
    Q_DECLARE_TR_FUNCTIONS(SaveText)
public:
    static OutcomeText of(const OutcomeFacts &facts);
    // The outcomes of one save together: the headline of the first that saved nothing, else
    // one for all; the whole texts one after the other.
    static StatusMessage together(const std::vector<OutcomeFacts> &outcomes);
    // The sentence for the sections a save wrote for the other outputs, in these files.
    static QString keptForOthers(const std::vector<std::string> &files);

    // While pkexec asks for the password: `files` are those the save will write, `output` the
    // output it is for, or empty for the screen's gamma.
    static QString waitingForAuthorisation(gamma_values::GammaTriple channels,
                                           const std::vector<std::string> &files,
                                           const std::string &output = {});
    // A save through pkexec that ended before the helper told what it did; empty where it did.
    static StatusMessage afterPrivilegedSave(const save_client::PrivilegedResult &result,
                                             const config_save::ConfigPaths &paths);

    // A step of a save that did not finish, after a colon.
    static QString stepClause(const config_save::SaveOutcome &outcome);

    // The advice for a configuration that is a symbolic link, or has a second name.
    static QString keepConfigPlain(const config_save::ConfigPaths &paths);
    static QString linkInstead(const config_save::ConfigPaths &paths);

private:
    static OutcomeText saved(const OutcomeFacts &facts);
    static QString savedHeadline(const OutcomeFacts &facts);
    static QString savedWhere(const OutcomeFacts &facts);
    static QString savedChange(const OutcomeFacts &facts);
    static QString forOutput(const config_save::SaveOutcome &outcome);
    static OutcomeText noTarget(const OutcomeFacts &facts);
    static OutcomeText failed(const OutcomeFacts &facts);
    static OutcomeText refusedForSection(const OutcomeFacts &facts);
    static OutcomeText refusedForFile(const OutcomeFacts &facts);
};

} // namespace shell
