// SPDX-License-Identifier: MIT
#pragma once

#include "SaveCoverage.h"
#include "SaveText.h"
#include "StatusMessage.h"

#include "config_save/ConfigPaths.h"
#include "config_save/SaveTarget.h"
#include "config_save/ServerLog.h"
#include "config_save/ServerSave.h"
#include "gamma_values/GammaTriple.h"
#include "safe_file/RegularFile.h"
#include "save_client/PrivilegedSave.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QProcess;

namespace shell {

// The save's state, apart from the window: how a save reaches the server (its route and the
// paths of the file it writes first), where a save for the target would write (its plan), the
// screen-wide gamma the server gives at start, the running server's log, and a save through
// pkexec still waiting for its end. The controller asks it to save and tells its texts.
class SaveState : public QObject {
public:
    SaveState(config_save::ConfigPlaces places, save_client::PrivilegedSaver saver,
              QObject *parent = nullptr);

    // At start: the route, whether XF86Config-4 can be read where the save writes there, and the
    // running server's log. `rootCommand` starts this program as root, for the advice to do so.
    void start(std::string rootCommand);
    const std::string &rootCommand() const { return rootCommand_; }
    config_save::SaveRoute route() const { return route_; }
    const config_save::ConfigPaths &routePaths() const { return target_ ? target_->first : paths_; }
    safe_file::OpenedFile::Problem configProblem() const { return configProblem_; }
    int configError() const { return configError_; }
    std::optional<config_save::SavePlan> plan() const {
        return target_ ? std::optional(target_->plan) : std::nullopt;
    }
    const std::optional<config_save::ServerLog> &serverLog() const { return serverLog_; }

    // Plans where a save for the output (empty: all displays) would write, among the outputs
    // that are on; at start, at each choice and where outputs come or go.
    void planTarget(const std::vector<std::string> &outputs, const std::string &chosen);
    // The screen-wide gamma the server gives at its start, from its files (known while an output
    // is chosen), else `now`.
    gamma_values::GammaTriple screenAtStart(gamma_values::GammaTriple now) const {
        return screenAtStart_.value_or(now);
    }

    // Whether a save asks for an administrator's password (run by another user than root, with
    // the helper installed), and whether such a save is still waiting for its end.
    bool asksForPassword(bool root) const;
    // Whether this user may write what a save for the target writes, with its lock, as looked at
    // when it was planned: a normal user without the installed helper (the program run from its
    // build tree) may not, on a system's files.
    bool writable() const { return writable_; }
    bool pending() const { return pendingSave_ != nullptr; }

    // Saves what is shown, as root at once: what the status line says of it.
    StatusMessage saveHere(const ShownGamma &shown, bool asRoot);
    // Starts the save through pkexec. `waiting` gets what the status line says meanwhile, before
    // the helper starts; `ended` what it says once the helper has ended (or failed to start).
    void saveThroughPkexec(const ShownGamma &shown,
                           const std::function<void(const QString &)> &waiting,
                           std::function<void(const StatusMessage &)> ended);

private:
    void findRoute();
    bool mayWrite() const;
    std::optional<config_save::ServerLog> runningServerLog() const;
    config_save::ConfigPaths pathsOf(const config_save::SaveOutcome &outcome) const;
    std::vector<OutcomeFacts> outcomeFacts(const std::vector<config_save::SaveOutcome> &outcomes,
                                           const std::vector<config_save::GammaFor> &gammas,
                                           bool asRoot) const;
    void report(const std::vector<config_save::SaveOutcome> &outcomes,
                const std::vector<config_save::GammaFor> &gammas) const;
    void learnFrom(const std::vector<config_save::SaveOutcome> &outcomes);
    StatusMessage privilegedSaveEnded(const save_client::PrivilegedResult &result);

    config_save::ConfigPlaces places_;
    config_save::ConfigPaths paths_; // XF86Config-4's
    // How a save reaches the server, as found at start and at each save.
    config_save::SaveRoute route_ = config_save::SaveRoute::XF86Config4;
    // Where a save for what the sliders are for would write, planned at start, at each choice
    // and after each save, with the outputs and the output it was planned for.
    std::optional<config_save::SaveTarget> target_;
    std::vector<std::string> plannedOutputs_;
    std::string plannedFor_;
    std::optional<gamma_values::GammaTriple> screenAtStart_; // the server's, from its files
    // What the running server's log says it read, where its log is found.
    std::optional<config_save::ServerLog> serverLog_;
    safe_file::OpenedFile::Problem configProblem_ = safe_file::OpenedFile::Problem::None;
    int configError_ = 0;
    bool writable_ = true;
    std::string rootCommand_ = "sudo gammatune";
    save_client::PrivilegedSaver saver_;
    QProcess *pendingSave_ = nullptr;
    std::vector<config_save::GammaFor> pendingGammas_; // what a pending save keeps
    config_save::SaveTarget pending_;                  // where a pending save was to write
};

} // namespace shell
