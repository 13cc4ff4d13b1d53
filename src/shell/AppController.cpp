// SPDX-License-Identifier: MIT
#include "AppController.h"

#include "GammaSlider.h"
#include "StatusText.h"
#include "Toolkit.h"
#include "config_save/SaveArguments.h"
#include "config_save/SaveInterruption.h"
#include "config_save/ServerSave.h"
#include "gamma_control/GammaCommand.h"
#include "gamma_control/GammaQuery.h"
#include "save_client/SaveReport.h"

#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace shell {

using gamma_control::GammaTarget;

namespace {
// The values a save keeps for the output, or for the screen where `output` is empty; else the
// first it keeps.
gamma_values::GammaTriple savedFor(const std::vector<config_save::GammaFor> &gammas,
                                   const std::string &output) {
    const auto found = std::find_if(gammas.begin(), gammas.end(), [&output](const auto &gamma) {
        return gamma.output == output;
    });
    return found != gammas.end() ? found->triple
           : gammas.empty()      ? gamma_values::GammaTriple{1.0f, 1.0f, 1.0f}
                                 : gammas.front().triple;
}
} // namespace

AppController::AppController(config_save::ConfigPlaces places, login_entry::UserContext user,
                             save_client::PrivilegedSaver saver, QObject *parent)
    : QObject(parent), places_(std::move(places)), paths_(config_save::xf86Config4Paths(places_)),
      user_(std::move(user)), saver_(std::move(saver)) {}

AppController::AppController(const config_save::ConfigPaths &paths, login_entry::UserContext user,
                             save_client::PrivilegedSaver saver, QObject *parent)
    : AppController(config_save::placesBeside(paths), std::move(user), std::move(saver), parent) {}

void AppController::awakeFromNib() {
    StartFacts facts;
    facts.query = startedQuery_ ? startedQuery_->finish() : gamma_control::queryCurrentGamma();
    startedQuery_.reset();
    onXWayland_ = onXWayland();
    facts.onXWayland = onXWayland_;
    route_ = config_save::findServerFiles(places_).route;
    // Without XF86Config-4 the save finds its files itself, and makes the program's snippet
    // where it needs one: Save is on.
    if (route_ == config_save::SaveRoute::XF86Config4)
        facts.configProblem =
            safe_file::regularFileProblem(paths_.config, &facts.configError, true);
    gammaRead_ = facts.query.read();
    configProblem_ = facts.configProblem;
    configError_ = facts.configError;
    layers_.screen = facts.query.gamma;
    const std::vector<output_gamma::OutputInfo> on = outputsOn();
    readOwnRamps(on);
    allHistory_.emplace(layers_);
    updateHistoryActions();
    facts.shown = allDisplaysShown();
    showOnSliders(facts.shown);
    // Save stays off where the gamma shown is not the display's: saving it would replace a
    // stored gamma with the neutral one.
    if (saveAllowed())
        enableButton(button);
    facts.loginEntry = login_entry::loginEntryState(user_);
    facts.root = user_.root;
    enableButton(loginButton, loginAllowed());
    enableButton(noLoginButton, facts.loginEntry == login_entry::LoginEntryState::Present);
    offer(on);
    facts.differing = differing();
    facts.curves = !layers_.allPlain(namesOn());
    facts.plan = planForStatus();
    serverLog_ = runningServerLog();
    facts.serverLog = serverLog_;
    // Before the centring, so that the window is centred with the status line's lines in it.
    showStatus(status, StatusText::atStart(facts, paths_, user_));
    centreWindow(window);
}

void AppController::showOnSliders(gamma_values::GammaTriple values) {
    setSlider(gamma, gamma_values::combinedGamma(values));
    setSlider(rgamma, values.red);
    setSlider(ggamma, values.green);
    setSlider(bgamma, values.blue);
}

// Whether what the sliders show can be kept: for one output, a plain gamma within the range the
// X server and xgamma take (an output's ramp may hold one beyond it); for all displays, the
// display's gamma as read, and on every monitor a plain gamma, as a curve cannot be saved, whose
// own part beside the sliders' is within that range.
bool AppController::keepable() const {
    if (chosen_)
        return chosenPlain_ && config_save::withinGammaRange(layers_.rampShowing(channels()));
    if (!gammaRead_ || onXWayland_ || !layers_.allPlain(namesOn()))
        return false;
    for (const std::string &name : namesOn())
        if (!config_save::withinGammaRange(gamma_values::over(layers_.shownOn(name), channels())))
            return false;
    return true;
}

bool AppController::saveAllowed() const {
    return !pendingSave_ && configProblem_ == safe_file::OpenedFile::Problem::None && keepable();
}

// Apply at login keeps what the sliders show, as Save does, and root's login is not the user's.
bool AppController::loginAllowed() const {
    return !user_.root && (!chosen_ || keepable());
}

// Save and Apply at login after a move: a move may bring the sliders into what they can keep.
void AppController::updateKeepButtons() {
    enableButton(button, saveAllowed());
    enableButton(loginButton, loginAllowed());
}

// A move on all displays runs xgamma for the slider, as the description of the window asks, and
// gives each monitor's own ramp what makes it show the sliders too; a move on one output gives
// that output's ramp what makes it show the sliders under xgamma's gamma.
void AppController::applyFromSlider(GammaSlider *slider, GammaTarget target) {
    const float value = readSlider(slider);
    const bool dragging = slider && slider->isSliderDown();
    if (chosen_) {
        applyToOutput(target, value);
        histories_.try_emplace(chosen_->name, channels())
            .first->second.record(channels(), dragging);
        updateHistoryActions();
        return;
    }
    const gamma_control::AppliedGamma applied = gamma_control::applyGamma(target, value);
    if (applied.status.succeeded()) {
        setScreenChannel(target, value);
        evenOutputs();
    }
    if (allHistory_)
        allHistory_->record(layers_, dragging);
    updateHistoryActions();
    updateKeepButtons();
    showStatus(status, StatusText::afterSetCommand(applied, target, value, onXWayland_));
}

// What xgamma has after a set command for the target.
void AppController::setScreenChannel(GammaTarget target, float value) {
    gamma_values::GammaTriple &screen = layers_.screen;
    switch (target) {
    case GammaTarget::Red:
        screen.red = value;
        break;
    case GammaTarget::Green:
        screen.green = value;
        break;
    case GammaTarget::Blue:
        screen.blue = value;
        break;
    case GammaTarget::Combined:
        screen = {value, value, value};
        break;
    }
}

// Every monitor shows the sliders: each output's own ramp is what makes it, under xgamma's gamma,
// where it is not already. The ramps are read again first: another program may have changed one.
void AppController::evenOutputs() {
    const OwnRamp wanted{layers_.rampShowing(channels()), true, nullptr};
    const std::vector<output_gamma::OutputInfo> on = outputsOn();
    readOwnRamps(on);
    for (const output_gamma::OutputInfo &output : on) {
        const auto own = layers_.outputs.find(output.name);
        if (own != layers_.outputs.end() && own->second.plain &&
            gamma_values::sameToThreeDecimals(own->second.gamma, wanted.gamma))
            continue;
        giveRamp(output, wanted);
    }
}

// Sends the output its own ramp, logged as the xrandr command that would do the same; a curve
// that no plain gamma is goes back as it was.
void AppController::giveRamp(const output_gamma::OutputInfo &output, const OwnRamp &ramp) {
    if (ramp.curve) {
        qInfo("Setting %s's gamma curve back to the one it had", output.name.c_str());
        outputs_->setRamp(output, *ramp.curve);
    } else {
        output_gamma::applyOutputGamma(*outputs_, output, ramp.gamma, ramps_);
    }
    layers_.outputs[output.name] = ramp;
    if (!awaitingServer_) {
        awaitingServer_ = true;
        QTimer::singleShot(0, this, &AppController::outputSetsAnswered);
    }
}

void AppController::run(QObject *) {
    const float value = readSlider(gamma);
    setSlider(rgamma, value);
    setSlider(ggamma, value);
    setSlider(bgamma, value);
    applyFromSlider(gamma, GammaTarget::Combined);
}

void AppController::runr(QObject *) {
    applyFromSlider(rgamma, GammaTarget::Red);
}

void AppController::rung(QObject *) {
    applyFromSlider(ggamma, GammaTarget::Green);
}

void AppController::runb(QObject *) {
    applyFromSlider(bgamma, GammaTarget::Blue);
}

gamma_values::GammaTriple AppController::channels() const {
    return {readSlider(rgamma), readSlider(ggamma), readSlider(bgamma)};
}

void AppController::save(QObject *) {
    if (pendingSave_)
        return;
    route_ = config_save::findServerFiles(places_).route;
    if (!user_.root && save_client::available(saver_))
        saveThroughPkexec();
    else
        saveHere();
}

// What a save covers, so that at the next start each monitor shows what it shows now: for the
// chosen output, the own gamma that gives it that under the screen-wide gamma the server gives
// at its start (what the configuration says, else today's); for all displays, the screen's
// gamma, and each output's own beside it (what it shows over the screen's: the neutral 1.000 once
// a move has evened them, which saves nothing where the output's section gives no gamma). Where
// the server's configuration gives the screen no Monitor section, which XF86Config-4 always does,
// each output that is on gets what it shows in a section of its own instead. `withPlan` adds the
// plan of that save off the XF86Config-4 route; a save made here plans again itself, under its
// lock, and needs no plan.
AppController::SaveChoice AppController::chooseSave(bool withPlan) const {
    SaveChoice choice;
    if (chosen_) {
        ScreenLayers atStart = layers_;
        atStart.screen = config_save::screenGammaAtStart(places_).value_or(layers_.screen);
        choice.gammas = {{chosen_->name, atStart.rampShowing(channels())}};
        if (withPlan && route_ != config_save::SaveRoute::XF86Config4)
            choice.plan = config_save::planSave(places_, choice.gammas);
        return choice;
    }
    const gamma_values::GammaTriple values = channels();
    const std::vector<std::string> on = namesOn();
    choice.gammas = {{{}, values}};
    for (const std::string &name : on)
        if (const gamma_values::GammaTriple own = gamma_values::over(layers_.shownOn(name), values);
            config_save::withinGammaRange(own))
            choice.gammas.push_back({name, own});
    if (route_ == config_save::SaveRoute::XF86Config4 || (!withPlan && on.empty()))
        return choice;
    choice.plan = config_save::planSave(places_, choice.gammas);
    const std::optional<config_save::SaveOutcome> &refusal = choice.plan->refusal;
    if (on.empty() || !refusal || refusal->kind != config_save::SaveOutcome::Kind::NoTarget)
        return choice;
    choice.gammas.clear();
    for (const std::string &name : on)
        choice.gammas.push_back({name, layers_.shownOn(name)});
    choice.plan.reset();
    if (withPlan)
        choice.plan = config_save::planSave(places_, choice.gammas);
    return choice;
}

// Where Save will write, for the status line; nothing on the XF86Config-4 route, which it names
// already. Made for a gamma off the default, so that it shows the sections a save keeps, not
// those 1.000 takes out.
std::optional<config_save::SavePlan> AppController::planForStatus() const {
    if (route_ == config_save::SaveRoute::XF86Config4)
        return std::nullopt;
    const gamma_values::GammaTriple offDefault{2.0f, 2.0f, 2.0f};
    config_save::SavePlan plan = config_save::planSave(places_, {{{}, offDefault}});
    if (!plan.refusal || plan.refusal->kind != config_save::SaveOutcome::Kind::NoTarget ||
        namesOn().empty())
        return plan;
    std::vector<config_save::GammaFor> gammas;
    for (const std::string &name : namesOn())
        gammas.push_back({name, offDefault});
    return config_save::planSave(places_, gammas);
}

// The log of the server the window is on, where it is on this machine.
std::optional<config_save::ServerLog> AppController::runningServerLog() const {
    const char *display = std::getenv("DISPLAY");
    const std::optional<unsigned> number = config_save::displayNumber(display ? display : "");
    if (!number)
        return std::nullopt;
    return config_save::newestServerLog(places_.logFolders, *number);
}

// The outcomes the status line tells: beside the screen's gamma, an output that needed nothing
// of its own is not worth a word.
std::vector<config_save::SaveOutcome>
AppController::toldOf(const std::vector<config_save::SaveOutcome> &outcomes,
                      const std::vector<config_save::GammaFor> &gammas) {
    const bool withScreen = std::any_of(gammas.begin(), gammas.end(),
                                        [](const auto &gamma) { return gamma.output.empty(); });
    std::vector<config_save::SaveOutcome> told;
    for (const config_save::SaveOutcome &outcome : outcomes)
        if (!(withScreen && !outcome.output.empty() && outcome.saved() && outcome.sectionRemoved &&
              outcome.previous.empty()))
            told.push_back(outcome);
    return told;
}

// The paths a save's texts name for the outcome: its own file's, else XF86Config-4's, with the
// file the running server read where its log tells it; the values, those saved for it.
void AppController::showSaved(const std::vector<config_save::SaveOutcome> &outcomes,
                              const std::vector<config_save::GammaFor> &gammas, bool asRoot) {
    QStringList said;
    for (const config_save::SaveOutcome &outcome : toldOf(outcomes, gammas)) {
        const bool own = !outcome.config.empty();
        config_save::ConfigPaths paths = own ? config_save::pathsFor(outcome.config) : paths_;
        const bool logged = serverLog_ && serverLog_->mainFile;
        if (!own && logged)
            paths.serverReads = *serverLog_->mainFile;
        // A file the save found among those the server reads is read by it.
        const bool serverReadsIt =
            own ||
            (outcome.saved() && (logged ? config_save::sameFile(paths.serverReads, paths.config)
                                        : config_save::serverReadsConfig(paths_)));
        said << StatusText::afterSave(outcome, savedFor(gammas, outcome.output), paths,
                                      serverReadsIt, asRoot);
    }
    showStatus(status, said.join(QLatin1Char(' ')));
}

void AppController::report(const std::vector<config_save::SaveOutcome> &outcomes,
                           const std::vector<config_save::GammaFor> &gammas) const {
    for (const config_save::SaveOutcome &outcome : toldOf(outcomes, gammas))
        save_client::reportSave(outcome, outcome.config.empty() ? paths_.config : outcome.config);
}

void AppController::saveHere() {
    const std::vector<config_save::GammaFor> gammas = chooseSave(false).gammas;
    // A signal to end the program waits until the save has finished or stopped safely, and what
    // it did is told; then it ends the program as it would have.
    const config_save::SaveInterruption interruption;
    const std::vector<config_save::SaveOutcome> outcomes =
        config_save::saveToServer(places_, gammas);
    report(outcomes, gammas);
    showSaved(outcomes, gammas, user_.root);
}

void AppController::saveThroughPkexec() {
    pendingSave_ = new QProcess(this);
    pendingSave_->setProgram(QString::fromStdString(saver_.pkexec));
    SaveChoice choice = chooseSave(true);
    pendingGammas_ = choice.gammas;
    // On the XF86Config-4 route too the save may write a snippet that holds the section.
    if (!choice.plan)
        choice.plan = config_save::planSave(places_, choice.gammas);
    QStringList arguments;
    for (const std::string &argument : save_client::privilegedSaveArguments(saver_, choice.gammas))
        arguments << QString::fromStdString(argument);
    pendingSave_->setArguments(arguments);
    pendingSave_->setStandardInputFile(QProcess::nullDevice());
    QProcess *process = pendingSave_;
    connect(
        process, &QProcess::finished, this, [this, process](int code, QProcess::ExitStatus how) {
            privilegedSaveEnded(
                save_client::readPrivilegedResult(how == QProcess::NormalExit ? code : -1,
                                                  process->readAllStandardOutput().toStdString(),
                                                  process->readAllStandardError().toStdString()));
        });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        save_client::PrivilegedResult result;
        result.kind = save_client::PrivilegedResult::Kind::PkexecFailed;
        result.message = process->errorString().toStdString();
        privilegedSaveEnded(result);
    });
    // Save stays off until the helper has ended; the window answers meanwhile.
    enableButton(button, false);
    pendingPaths_ = paths_;
    std::vector<std::string> files;
    for (const config_save::SectionChange &change : choice.plan->changes)
        if (std::find(files.begin(), files.end(), change.file) == files.end())
            files.push_back(change.file);
    if (files.empty())
        files.push_back(route_ == config_save::SaveRoute::XF86Config4 ? paths_.config
                                                                      : places_.ownSnippet);
    else if (files.front() != paths_.config)
        pendingPaths_ = config_save::pathsFor(files.front());
    showStatus(status, StatusText::waitingForAuthorisation(savedFor(pendingGammas_, chosenName()),
                                                           files, chosenName()));
    process->start();
}

void AppController::privilegedSaveEnded(const save_client::PrivilegedResult &result) {
    if (result.kind == save_client::PrivilegedResult::Kind::Finished) {
        report(result.outcomes, pendingGammas_);
        // The helper ran as root: no advice to become root.
        showSaved(result.outcomes, pendingGammas_, true);
    } else {
        std::puts(config_save::problemMessage(pendingPaths_.config).c_str());
        std::fflush(stdout);
        qWarning("%s", save_client::describe(result).c_str());
        showStatus(status,
                   StatusText::afterPrivilegedSave(result, savedFor(pendingGammas_, chosenName()),
                                                   pendingPaths_, false));
    }
    pendingSave_->deleteLater();
    pendingSave_ = nullptr;
    enableButton(button, saveAllowed());
}

// The login entry keeps what each monitor shows, as Save does: for the chosen output, the own
// gamma that gives it that under the screen-wide gamma of the login (the entry's own, else the
// server's from its configuration, else today's); for all displays, the screen-wide gamma, and
// each output's own beside it where it is not neutral, or the entry kept one for it before.
void AppController::applyAtLogin(QObject *) {
    if (onXWayland_) {
        showStatus(status, StatusText::loginRefusedOnWayland());
        return;
    }
    const gamma_values::GammaTriple shown = channels();
    login_entry::LoginGamma entry = login_entry::readLoginEntry(user_);
    if (chosen_) {
        ScreenLayers atLogin = layers_;
        atLogin.screen = entry.allDisplays
                             ? *entry.allDisplays
                             : config_save::screenGammaAtStart(places_).value_or(layers_.screen);
        entry.keep(chosen_->name, atLogin.rampShowing(shown));
    } else {
        entry.keep({}, shown);
        for (const std::string &name : namesOn()) {
            const gamma_values::GammaTriple own = gamma_values::over(layers_.shownOn(name), shown);
            if (!gamma_values::isNeutral(own) || entry.valuesFor(name))
                entry.keep(name, own);
        }
    }
    const login_entry::LoginOutcome outcome = login_entry::writeLoginEntry(user_, entry);
    updateLoginButtons();
    showStatus(status, StatusText::afterLoginChange(outcome, shown, user_, chosenName()));
}

void AppController::dontApplyAtLogin(QObject *) {
    login_entry::LoginGamma entry = login_entry::readLoginEntry(user_);
    entry.drop(chosenName());
    if (entry.empty()) {
        const login_entry::LoginOutcome outcome = login_entry::removeLoginEntry(user_);
        updateLoginButtons();
        showStatus(status, StatusText::afterLoginChange(outcome, channels(), user_, chosenName()));
        return;
    }
    const login_entry::LoginOutcome outcome = login_entry::writeLoginEntry(user_, entry);
    updateLoginButtons();
    showStatus(status,
               outcome.kind == login_entry::LoginOutcome::Kind::Written
                   ? StatusText::loginKeptForOthers(user_, chosenName())
                   : StatusText::afterLoginChange(outcome, channels(), user_, chosenName()));
}

// Don't apply at login can be pressed while the entry applies a gamma to the chosen output; for
// all displays, while there is an entry at all.
void AppController::updateLoginButtons() {
    enableButton(loginButton, loginAllowed());
    const bool applies =
        chosen_ ? login_entry::readLoginEntry(user_).valuesFor(chosen_->name).has_value()
                : login_entry::loginEntryState(user_) == login_entry::LoginEntryState::Present;
    enableButton(noLoginButton, applies);
}

void AppController::updateHistoryActions() {
    bool canUndo = allHistory_ && allHistory_->canUndo(),
         canRedo = allHistory_ && allHistory_->canRedo();
    if (chosen_) {
        const auto kept = histories_.find(chosen_->name);
        canUndo = kept != histories_.end() && kept->second.canUndo();
        canRedo = kept != histories_.end() && kept->second.canRedo();
    }
    enableAction(undoAction, canUndo);
    enableAction(redoAction, canRedo);
}

void AppController::dragEnded() {
    if (!chosen_) {
        if (allHistory_)
            allHistory_->closeStep();
    } else if (const auto kept = histories_.find(chosen_->name); kept != histories_.end()) {
        kept->second.closeStep();
    }
}

void AppController::undo(QObject *) {
    if (chosen_) {
        const auto kept = histories_.find(chosen_->name);
        if (kept != histories_.end())
            if (const std::optional<gamma_values::GammaTriple> to = kept->second.undo())
                applyOutputStep(*to, true);
    } else if (allHistory_) {
        if (const std::optional<ScreenLayers> to = allHistory_->undo())
            applyLayersStep(*to, true);
    }
}

void AppController::redo(QObject *) {
    if (chosen_) {
        const auto kept = histories_.find(chosen_->name);
        if (kept != histories_.end())
            if (const std::optional<gamma_values::GammaTriple> to = kept->second.redo())
                applyOutputStep(*to, false);
    } else if (allHistory_) {
        if (const std::optional<ScreenLayers> to = allHistory_->redo())
            applyLayersStep(*to, false);
    }
}

// An undone or redone step of the chosen output: its monitor shows that again, under the
// screen-wide gamma it has now.
void AppController::applyOutputStep(gamma_values::GammaTriple to, bool undone) {
    showOnSliders(to);
    updateHistoryActions();
    sendToOutput();
    showStatus(status, StatusText::afterOutputStep(to, chosen_->name, undone));
}

// An undone or redone step of all displays: both layers as they were, the screen-wide gamma
// through xgamma and each output's own ramp, a curve as it was.
void AppController::applyLayersStep(const ScreenLayers &to, bool undone) {
    const gamma_control::AppliedGamma applied = applyToAllDisplays(layers_.screen, to.screen);
    if (applied.status.succeeded()) {
        layers_.screen = to.screen;
        for (const output_gamma::OutputInfo &output : outputsOn()) {
            const auto was = to.outputs.find(output.name);
            const OwnRamp ramp = was != to.outputs.end() ? was->second : OwnRamp{};
            const auto now = layers_.outputs.find(output.name);
            if (now == layers_.outputs.end() || !alike(now->second.gamma, ramp.gamma) ||
                now->second.curve != ramp.curve)
                giveRamp(output, ramp);
        }
    }
    const gamma_values::GammaTriple shown = allDisplaysShown();
    showOnSliders(shown);
    updateHistoryActions();
    updateKeepButtons();
    showStatus(status, StatusText::afterStep(applied, shown, undone, onXWayland_));
}

// One xgamma command where the three channels are to be one gamma, else one for each channel
// that changes (none where none does); the first that fails is the answer.
gamma_control::AppliedGamma AppController::applyToAllDisplays(gamma_values::GammaTriple from,
                                                              gamma_values::GammaTriple to) {
    if (alike(from, to))
        return {};
    if (to.red == to.green && to.green == to.blue)
        return gamma_control::applyGamma(GammaTarget::Combined, to.red);
    struct Channel {
        GammaTarget target;
        float from, to;
    };
    const Channel channels[] = {{GammaTarget::Red, from.red, to.red},
                                {GammaTarget::Green, from.green, to.green},
                                {GammaTarget::Blue, from.blue, to.blue}};
    gamma_control::AppliedGamma last;
    for (const Channel &channel : channels) {
        if (channel.from == channel.to)
            continue;
        last = gamma_control::applyGamma(channel.target, channel.to);
        if (!last.status.succeeded())
            break;
    }
    return last;
}

// The controller's side of the display chooser: which outputs it offers, what choosing one
// shows, a move on one output and the server's answer to it, and outputs that come and go.
// A move on one output gives it the gamma of all three channel sliders, as the xrandr command
// in the log would: the moved channel's new value and the others' as they show. The move does
// not wait for the server's answer; the event loop looks for it once the move has returned.
void AppController::applyToOutput(GammaTarget target, float value) {
    sendToOutput();
    showStatus(status, StatusText::afterOutputMove(target, value, chosen_->name));
}

// The chosen output's own ramp, what makes its monitor show the sliders under xgamma's gamma.
void AppController::sendToOutput() {
    giveRamp(*chosen_, {layers_.rampShowing(channels()), true, nullptr});
    chosenPlain_ = true;
    updateKeepButtons();
}

// What came of the moves sent to outputs: a refusal is told, and keeps Save off for that output.
void AppController::outputSetsAnswered() {
    const std::optional<output_gamma::SetOutcome> outcome =
        output_gamma::settledOutputGamma(*outputs_);
    if (!outcome) {
        QTimer::singleShot(kServerAnswerPoll, this, &AppController::outputSetsAnswered);
        return;
    }
    awaitingServer_ = false;
    if (outcome->error.empty())
        return;
    if (chosen_ && chosen_->name == outcome->output) {
        chosenPlain_ = false;
        updateKeepButtons();
    }
    showStatus(status, StatusText::outputRefused(outcome->output, outcome->error));
}

// The outputs the chooser can offer: those that are on, with a ramp, and a name that a save
// and the login entry can hold (every name the X server's drivers give).
std::vector<output_gamma::OutputInfo> AppController::outputsOn() const {
    if (!outputs_ || onXWayland_)
        return {};
    std::vector<output_gamma::OutputInfo> on = outputs_->list();
    std::erase_if(on, [](const output_gamma::OutputInfo &output) {
        return !config_save::isOutputName(output.name);
    });
    return on;
}

std::vector<std::string> AppController::namesOn() const {
    std::vector<std::string> names;
    for (const output_gamma::OutputInfo &output : outputsOn())
        names.push_back(output.name);
    return names;
}

// Each output's own ramp as its CRTC holds it now; a ramp that cannot be read counts as neutral.
void AppController::readOwnRamps(const std::vector<output_gamma::OutputInfo> &on) {
    layers_.outputs.clear();
    for (const output_gamma::OutputInfo &output : on)
        layers_.outputs[output.name] = readOwnRamp(output);
}

OwnRamp AppController::readOwnRamp(const output_gamma::OutputInfo &output) const {
    const std::optional<output_gamma::OutputRamp> ramp = outputs_->ramp(output);
    if (!ramp || !output_gamma::readable(*ramp))
        return {};
    const output_gamma::RampReading reading = output_gamma::readRamp(*ramp);
    OwnRamp own{reading.gamma, reading.plain, nullptr};
    if (!reading.plain)
        own.curve = std::make_shared<const output_gamma::OutputRamp>(*ramp);
    return own;
}

// What the sliders show for all displays: the primary monitor's screen (the first's, without a
// primary), or xgamma's gamma where the window knows no monitor.
gamma_values::GammaTriple AppController::allDisplaysShown() const {
    const std::vector<output_gamma::OutputInfo> on = outputsOn();
    if (on.empty())
        return layers_.screen;
    const auto primary = std::find_if(on.begin(), on.end(),
                                      [](const output_gamma::OutputInfo &o) { return o.primary; });
    return layers_.shownOn((primary != on.end() ? *primary : on.front()).name);
}

std::vector<OutputShown> AppController::differing() const {
    return showingOtherwise(layers_, namesOn(), allDisplaysShown());
}

void AppController::offer(const std::vector<output_gamma::OutputInfo> &outputs) {
    offered_ = outputs.size() >= 2 ? outputs : std::vector<output_gamma::OutputInfo>{};
    if (!offered_.empty() && !displayRow && makeDisplayChooser)
        makeDisplayChooser();
    QStringList choices{StatusText::allDisplaysChoice()};
    int current = 0;
    for (std::size_t i = 0; i < offered_.size(); ++i) {
        choices << StatusText::outputChoice(offered_[i]);
        if (chosen_ && offered_[i].name == chosen_->name)
            current = int(i) + 1;
    }
    setChoices(display, choices, current);
    showRow(displayRow, !offered_.empty(), window);
}

void AppController::chooseDisplay(QObject *) {
    const int index = chosenIndex(display);
    if (index <= 0 || std::size_t(index) > offered_.size()) {
        if (chosen_)
            backToAllDisplays();
        showStatus(status, StatusText::atAllDisplaysChoice(allDisplaysShown(), differing(),
                                                           !layers_.allPlain(namesOn())));
        return;
    }
    chooseOutput(offered_[std::size_t(index) - 1]);
}

// The sliders show what the output's monitor shows: the screen-wide gamma times its own ramp,
// read again, as another program may have changed it.
void AppController::chooseOutput(const output_gamma::OutputInfo &output) {
    chosen_ = output;
    OutputFacts facts;
    facts.name = output.name;
    const std::optional<output_gamma::OutputRamp> ramp = outputs_->ramp(output);
    facts.readable = ramp && output_gamma::readable(*ramp);
    layers_.outputs[output.name] = readOwnRamp(output);
    if (facts.readable)
        facts.reading = {layers_.shownOn(output.name), layers_.outputs[output.name].plain};
    facts.beyondSliders = facts.reading.plain && !GammaSlider::reaches(facts.reading.gamma);
    facts.configProblem = configProblem_;
    facts.configError = configError_;
    chosenPlain_ = facts.readable && facts.reading.plain;
    showOnSliders(facts.reading.gamma);
    // Undo goes back as far as what this output showed when it was first chosen, unless
    // another program, or a move on all displays, has changed it since.
    const auto kept = histories_.find(output.name);
    if (kept != histories_.end() &&
        !gamma_values::sameToThreeDecimals(kept->second.current(), channels()))
        histories_.erase(kept);
    histories_.try_emplace(output.name, channels());
    updateHistoryActions();
    enableButton(button, saveAllowed());
    updateLoginButtons();
    // The calibration view helps only on the monitor being tuned.
    centreWindowOn(window, QString::fromStdString(output.name),
                   QRect(output.x, output.y, output.width, output.height));
    showStatus(status, StatusText::atOutputChoice(facts, paths_));
}

void AppController::backToAllDisplays() {
    chosen_.reset();
    showOnSliders(allDisplaysShown());
    updateHistoryActions();
    enableButton(button, saveAllowed());
    updateLoginButtons();
}

// Outputs came or went: their ramps are read again, and the sliders show what all displays show
// now, where they are on all displays.
void AppController::outputsChanged() {
    const std::vector<output_gamma::OutputInfo> on = outputsOn();
    const ScreenLayers before = layers_;
    readOwnRamps(on);
    if (chosen_) {
        const auto still = std::find_if(on.begin(), on.end(), [this](const auto &output) {
            return output.name == chosen_->name;
        });
        if (still == on.end() || on.size() < 2) {
            const std::string gone = chosen_->name;
            backToAllDisplays();
            offer(on);
            // The window may stand where the output was, outside every screen now.
            centreWindow(window);
            showStatus(status, still == on.end() ? StatusText::outputGone(gone, allDisplaysShown())
                                                 : StatusText::onlyOneOutput(allDisplaysShown()));
            awaitedOutput_ = still == on.end() ? gone : std::string();
            return;
        }
        // Its CRTC or place may have changed.
        chosen_ = *still;
    }
    if (!chosen_) {
        showOnSliders(allDisplaysShown());
        updateKeepButtons();
        followAwaitedOutput(on);
    }
    offer(on);
}

// The status line said that the output went, or that one display was left: it follows the output
// that comes back.
void AppController::followAwaitedOutput(const std::vector<output_gamma::OutputInfo> &on) {
    if (!awaitedOutput_)
        return;
    const auto back = std::find_if(on.begin(), on.end(), [this](const auto &output) {
        return !awaitedOutput_->empty() && output.name == *awaitedOutput_;
    });
    if (back != on.end())
        showStatus(status, StatusText::outputBack(back->name, allDisplaysShown()));
    else if (awaitedOutput_->empty() && on.size() >= 2)
        showStatus(status, StatusText::displaysBack(allDisplaysShown()));
    else
        return;
    awaitedOutput_.reset();
}

} // namespace shell
