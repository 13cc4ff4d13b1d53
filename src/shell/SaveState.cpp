// SPDX-License-Identifier: MIT
#include "SaveState.h"

#include "SaveText.h"
#include "StatusText.h"
#include "config_save/SaveInterruption.h"
#include "save_client/SaveReport.h"

#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace shell {

SaveState::SaveState(config_save::ConfigPlaces places, save_client::PrivilegedSaver saver,
                     QObject *parent)
    : QObject(parent), places_(std::move(places)), paths_(config_save::xf86Config4Paths(places_)),
      saver_(std::move(saver)) {}

void SaveState::start(std::string rootCommand) {
    rootCommand_ = std::move(rootCommand);
    findRoute();
    // Without XF86Config-4 the save finds its files itself, and makes the program's snippet
    // where it needs one: Save is on.
    if (route_ == config_save::SaveRoute::XF86Config4)
        configProblem_ = safe_file::regularFileProblem(paths_.config, &configError_, true);
    serverLog_ = runningServerLog();
}

// The route as it is now, which a save takes: the target stays as it was planned, for the
// texts to name its first file.
void SaveState::findRoute() {
    route_ = config_save::findServerFiles(places_).route;
}

namespace {
// The X screen the window works on, which a save is for.
unsigned windowScreen() {
    const char *display = std::getenv("DISPLAY");
    return config_save::screenNumber(display ? display : "").value_or(0);
}
} // namespace

// The log of the server the window is on, where it is on this machine.
std::optional<config_save::ServerLog> SaveState::runningServerLog() const {
    const char *display = std::getenv("DISPLAY");
    const std::optional<unsigned> number = config_save::displayNumber(display ? display : "");
    if (!number)
        return std::nullopt;
    return config_save::newestServerLog(places_.logFolders, *number);
}

// Where a save for the target would write, and the file texts name where an outcome names none:
// the first it writes.
void SaveState::planTarget(const std::vector<std::string> &outputs, const std::string &chosen) {
    plannedOutputs_ = outputs;
    plannedFor_ = chosen;
    const unsigned screen = windowScreen();
    target_ = config_save::saveTarget(
        places_, planForTarget(places_, route_, outputs, chosen, screen), screen);
    screenAtStart_ = !chosen.empty() ? config_save::screenGammaAtStart(places_) : std::nullopt;
    writable_ = mayWrite();
}

namespace {
// Whether the effective user may make and rename files where `path` is, or would be made: in the
// nearest folder above it that is there.
bool mayWriteBeside(const std::string &path) {
    std::string folder = path;
    do {
        const std::size_t slash = folder.find_last_of('/');
        folder =
            slash == std::string::npos || slash == 0 ? std::string("/") : folder.substr(0, slash);
    } while (folder != "/" && faccessat(AT_FDCWD, folder.c_str(), F_OK, AT_EACCESS) != 0);
    return faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}
} // namespace

// The lock, and each file the plan writes (the one the save writes first where it names none).
bool SaveState::mayWrite() const {
    std::vector<std::string> files =
        target_ ? target_->files() : std::vector<std::string>{paths_.config};
    files.push_back(places_.lock);
    return std::all_of(files.begin(), files.end(), mayWriteBeside);
}

bool SaveState::asksForPassword(bool root) const {
    return !root && save_client::available(saver_);
}

// The paths of the file an outcome is about: XF86Config-4's with the file the server reads, or
// the file's own; a save that stopped before any file (its lock, another save, files that kept
// changing) is told of the file it writes first.
config_save::ConfigPaths SaveState::pathsOf(const config_save::SaveOutcome &outcome) const {
    using config_save::SaveStep;
    if (outcome.config == paths_.config)
        return paths_;
    if (!outcome.config.empty())
        return config_save::pathsFor(outcome.config);
    const bool beforeAnyFile =
        outcome.kind == config_save::SaveOutcome::Kind::Failed &&
        (outcome.step == SaveStep::OpenLock || outcome.step == SaveStep::Lock ||
         outcome.step == SaveStep::Busy || outcome.step == SaveStep::Changed);
    return beforeAnyFile ? routePaths() : paths_;
}

// What the texts need of each outcome worth telling: the paths of its own file, else of the file
// the save writes first, with the file the running server read where its log tells it; the
// values saved for it.
std::vector<OutcomeFacts>
SaveState::outcomeFacts(const std::vector<config_save::SaveOutcome> &outcomes,
                        const std::vector<config_save::GammaFor> &gammas, bool asRoot) const {
    std::vector<OutcomeFacts> told;
    for (const config_save::SaveOutcome &outcome : toldOf(outcomes, gammas)) {
        // A file among the server's own, which it reads; XF86Config-4 it may not.
        const bool own = !outcome.config.empty() && outcome.config != paths_.config;
        config_save::ConfigPaths paths = pathsOf(outcome);
        const bool logged = serverLog_ && serverLog_->mainFile;
        if (!own && logged)
            paths.serverReads = *serverLog_->mainFile;
        // A file the save found among those the server reads is read by it.
        const bool serverReadsIt =
            own ||
            (outcome.saved() && (logged ? config_save::sameFile(paths.serverReads, paths.config)
                                        : config_save::serverReadsConfig(paths)));
        told.push_back({outcome, savedFor(gammas, outcome.output), paths, serverReadsIt, asRoot,
                        rootCommand_, paths_.config});
    }
    return told;
}

void SaveState::report(const std::vector<config_save::SaveOutcome> &outcomes,
                       const std::vector<config_save::GammaFor> &gammas) const {
    for (const config_save::SaveOutcome &outcome : toldOf(outcomes, gammas))
        save_client::reportSave(outcome, pathsOf(outcome).config);
}

StatusMessage SaveState::saveHere(const ShownGamma &shown, bool asRoot) {
    findRoute();
    const std::vector<config_save::GammaFor> gammas =
        chooseSave(places_, route_, shown, screenAtStart(shown.layers.screen), false).gammas;
    std::vector<config_save::SaveOutcome> outcomes;
    {
        // A signal to end the program waits until the save has finished or stopped safely, and
        // what it did is told; then it ends the program as it would have.
        const config_save::SaveInterruption interruption;
        outcomes = config_save::saveToServer(places_, saveRequest(shown, gammas, windowScreen()));
        report(outcomes, gammas);
    }
    StatusMessage told = SaveText::together(outcomeFacts(outcomes, gammas, asRoot));
    if (const auto others = filesKeptForOthers(outcomes, gammas); !others.empty())
        told << SaveText::keptForOthers(others);
    learnFrom(outcomes);
    return told;
}

// What a save tells of where the next one writes, without reading the files again (a large
// configuration takes as long to read as to save): a refusal stands for the plan's; a save that
// wrote leaves the plan as it was, but for one that refused, which is made again.
void SaveState::learnFrom(const std::vector<config_save::SaveOutcome> &outcomes) {
    // Before the start there is no plan to learn for.
    if (!target_)
        return;
    for (const config_save::SaveOutcome &outcome : outcomes)
        if (!outcome.saved() && outcome.kind != config_save::SaveOutcome::Kind::Failed) {
            target_->plan.refusal = outcome;
            return;
        }
    const bool saved = std::all_of(outcomes.begin(), outcomes.end(),
                                   [](const config_save::SaveOutcome &o) { return o.saved(); });
    if (saved && target_->plan.refusal)
        planTarget(plannedOutputs_, plannedFor_);
}

void SaveState::saveThroughPkexec(const ShownGamma &shown,
                                  const std::function<void(const QString &)> &waiting,
                                  std::function<void(const StatusMessage &)> ended) {
    findRoute();
    pendingSave_ = new QProcess(this);
    pendingSave_->setProgram(QString::fromStdString(saver_.pkexec));
    const SaveChoice choice =
        chooseSave(places_, route_, shown, screenAtStart(shown.layers.screen), true);
    pendingGammas_ = choice.gammas;
    QStringList arguments;
    for (const std::string &argument : save_client::privilegedSaveArguments(
             saver_, saveRequest(shown, choice.gammas, windowScreen())))
        arguments << QString::fromStdString(argument);
    pendingSave_->setArguments(arguments);
    pendingSave_->setStandardInputFile(QProcess::nullDevice());
    QProcess *process = pendingSave_;
    connect(process, &QProcess::finished, this,
            [this, process, ended](int code, QProcess::ExitStatus how) {
                ended(privilegedSaveEnded(save_client::readPrivilegedResult(
                    how == QProcess::NormalExit ? code : -1,
                    process->readAllStandardOutput().toStdString(),
                    process->readAllStandardError().toStdString())));
            });
    connect(process, &QProcess::errorOccurred, this,
            [this, process, ended](QProcess::ProcessError error) {
                if (error != QProcess::FailedToStart)
                    return;
                save_client::PrivilegedResult result;
                result.kind = save_client::PrivilegedResult::Kind::PkexecFailed;
                result.message = process->errorString().toStdString();
                ended(privilegedSaveEnded(result));
            });
    pending_ = config_save::saveTarget(places_, *choice.plan, windowScreen());
    const std::vector<std::string> files = pending_.files();
    waiting(SaveText::waitingForAuthorisation(savedFor(pendingGammas_, shown.chosen), files,
                                              shown.chosen));
    process->start();
}

StatusMessage SaveState::privilegedSaveEnded(const save_client::PrivilegedResult &result) {
    StatusMessage told;
    if (result.kind == save_client::PrivilegedResult::Kind::Finished) {
        report(result.outcomes, pendingGammas_);
        // The helper ran as root: no advice to become root.
        std::vector<OutcomeFacts> facts = outcomeFacts(result.outcomes, pendingGammas_, true);
        for (OutcomeFacts &one : facts)
            if (one.paths.config == routePaths().config)
                one.paths = pending_.first;
        told = SaveText::together(facts);
        if (const auto others = filesKeptForOthers(result.outcomes, pendingGammas_);
            !others.empty())
            told << SaveText::keptForOthers(others);
    } else {
        std::puts(config_save::problemMessage(pending_.first.config).c_str());
        std::fflush(stdout);
        qWarning("%s", save_client::describe(result).c_str());
        told = SaveText::afterPrivilegedSave(result, pending_.first);
    }
    pendingSave_->deleteLater();
    pendingSave_ = nullptr;
    if (result.kind == save_client::PrivilegedResult::Kind::Finished)
        learnFrom(result.outcomes);
    return told;
}

} // namespace shell
