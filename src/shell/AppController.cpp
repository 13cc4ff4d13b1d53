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
    allDisplays_ = facts.query.gamma;
    histories_.insert_or_assign(std::string(), GammaHistory(allDisplays_));
    updateHistoryActions();
    showOnSliders(allDisplays_);
    // Save stays off where the gamma shown is not the display's: saving it would replace a
    // stored gamma with the neutral one.
    if (saveAllowed())
        enableButton(button);
    facts.loginEntry = login_entry::loginEntryState(user_);
    facts.root = user_.root;
    enableButton(loginButton, loginAllowed());
    enableButton(noLoginButton, facts.loginEntry == login_entry::LoginEntryState::Present);
    const std::vector<output_gamma::OutputInfo> on = outputsOn();
    offer(on);
    ownGamma_ = outputsWithOwnGamma(on);
    facts.ownGamma = ownGamma_;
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

bool AppController::saveAllowed() const {
    if (pendingSave_ || configProblem_ != safe_file::OpenedFile::Problem::None)
        return false;
    // An output's ramp may hold a plain gamma beyond what the server takes; xgamma's cannot.
    if (chosen_)
        return chosenPlain_ && config_save::withinGammaRange(channels());
    return gammaRead_ && !onXWayland_;
}

// Apply at login keeps what the sliders show, as Save does, and root's login is not the user's.
bool AppController::loginAllowed() const {
    if (user_.root)
        return false;
    return !chosen_ || (chosenPlain_ && config_save::withinGammaRange(channels()));
}

// Save and Apply at login after a move: a move may bring the sliders into what they can keep.
void AppController::updateKeepButtons() {
    enableButton(button, saveAllowed());
    enableButton(loginButton, loginAllowed());
}

void AppController::applyFromSlider(GammaSlider *slider, GammaTarget target) {
    const float value = readSlider(slider);
    history().record(channels(), slider && slider->isSliderDown());
    updateHistoryActions();
    if (chosen_) {
        applyToOutput(target, value);
        return;
    }
    const gamma_control::AppliedGamma applied = gamma_control::applyGamma(target, value);
    allDisplays_ = channels();
    showAllDisplaysMove(applied, StatusText::afterSetCommand(applied, target, value, onXWayland_));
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
    const gamma_values::GammaTriple values = channels();
    if (!user_.root && save_client::available(saver_))
        saveThroughPkexec(values);
    else
        saveHere(values);
}

// What a save of the sliders' values covers: the chosen output; else the screen, where the
// server's configuration gives it a Monitor section (always on the XF86Config-4 route); else
// each output that is on, in a section of its own. Off the XF86Config-4 route, `withPlan` adds
// the plan of that save: the files are read once for the screen, and once more only where the
// outputs take over. A save made here plans again itself, under its lock, and needs no plan.
AppController::SaveChoice AppController::chooseSave(gamma_values::GammaTriple values,
                                                    bool withPlan) const {
    SaveChoice choice;
    choice.gammas = {{chosenName(), values}};
    if (route_ == config_save::SaveRoute::XF86Config4 || (chosen_ && !withPlan))
        return choice;
    choice.plan = config_save::planSave(places_, choice.gammas);
    const std::optional<config_save::SaveOutcome> &refusal = choice.plan->refusal;
    const std::vector<output_gamma::OutputInfo> on =
        chosen_ ? std::vector<output_gamma::OutputInfo>{} : outputsOn();
    if (on.empty() || !refusal || refusal->kind != config_save::SaveOutcome::Kind::NoTarget)
        return choice;
    choice.gammas.clear();
    for (const output_gamma::OutputInfo &output : on)
        choice.gammas.push_back({output.name, values});
    choice.plan.reset();
    if (withPlan)
        choice.plan = config_save::planSave(places_, choice.gammas);
    return choice;
}

// Where Save will write, for the status line; nothing on the XF86Config-4 route, which it names
// already. A gamma off the default shows the sections a save keeps, not those 1.000 takes out.
std::optional<config_save::SavePlan> AppController::planForStatus() const {
    const gamma_values::GammaTriple offDefault{2.0f, 2.0f, 2.0f};
    return chooseSave(offDefault, true).plan;
}

// The log of the server the window is on, where it is on this machine.
std::optional<config_save::ServerLog> AppController::runningServerLog() const {
    const char *display = std::getenv("DISPLAY");
    const std::optional<unsigned> number = config_save::displayNumber(display ? display : "");
    if (!number)
        return std::nullopt;
    return config_save::newestServerLog(places_.logFolders, *number);
}

// The paths a save's texts name for the outcome: its own file's, else XF86Config-4's, with the
// file the running server read where its log tells it.
void AppController::showSaved(const std::vector<config_save::SaveOutcome> &outcomes,
                              gamma_values::GammaTriple values, bool asRoot) {
    QStringList said;
    for (const config_save::SaveOutcome &outcome : outcomes) {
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
        said << StatusText::afterSave(outcome, values, paths, serverReadsIt, asRoot);
    }
    showStatus(status, said.join(QLatin1Char(' ')));
}

void AppController::report(const std::vector<config_save::SaveOutcome> &outcomes) const {
    for (const config_save::SaveOutcome &outcome : outcomes)
        save_client::reportSave(outcome, outcome.config.empty() ? paths_.config : outcome.config);
}

void AppController::saveHere(gamma_values::GammaTriple values) {
    // A signal to end the program waits until the save has finished or stopped safely, and what
    // it did is told; then it ends the program as it would have.
    const config_save::SaveInterruption interruption;
    const std::vector<config_save::SaveOutcome> outcomes =
        config_save::saveToServer(places_, chooseSave(values, false).gammas);
    report(outcomes);
    showSaved(outcomes, values, user_.root);
}

void AppController::saveThroughPkexec(gamma_values::GammaTriple values) {
    pendingValues_ = values;
    pendingSave_ = new QProcess(this);
    pendingSave_->setProgram(QString::fromStdString(saver_.pkexec));
    SaveChoice choice = chooseSave(values, true);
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
    showStatus(status, StatusText::waitingForAuthorisation(values, files, chosenName()));
    process->start();
}

void AppController::privilegedSaveEnded(const save_client::PrivilegedResult &result) {
    if (result.kind == save_client::PrivilegedResult::Kind::Finished) {
        report(result.outcomes);
        // The helper ran as root: no advice to become root.
        showSaved(result.outcomes, pendingValues_, true);
    } else {
        std::puts(config_save::problemMessage(pendingPaths_.config).c_str());
        std::fflush(stdout);
        qWarning("%s", save_client::describe(result).c_str());
        showStatus(status,
                   StatusText::afterPrivilegedSave(result, pendingValues_, pendingPaths_, false));
    }
    pendingSave_->deleteLater();
    pendingSave_ = nullptr;
    enableButton(button, saveAllowed());
}

void AppController::applyAtLogin(QObject *) {
    if (onXWayland_) {
        showStatus(status, StatusText::loginRefusedOnWayland());
        return;
    }
    const gamma_values::GammaTriple kept = channels();
    login_entry::LoginGamma entry = login_entry::readLoginEntry(user_);
    entry.keep(chosenName(), kept);
    const login_entry::LoginOutcome outcome = login_entry::writeLoginEntry(user_, entry);
    updateLoginButtons();
    showStatus(status, StatusText::afterLoginChange(outcome, kept, user_, chosenName()));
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

GammaHistory &AppController::history() {
    return histories_.try_emplace(chosenName(), channels()).first->second;
}

void AppController::updateHistoryActions() {
    const GammaHistory &now = history();
    enableAction(undoAction, now.canUndo());
    enableAction(redoAction, now.canRedo());
}

void AppController::dragEnded() {
    history().closeStep();
}

void AppController::undo(QObject *) {
    if (const std::optional<gamma_values::GammaTriple> to = history().undo())
        applyStep(*to, true);
}

void AppController::redo(QObject *) {
    if (const std::optional<gamma_values::GammaTriple> to = history().redo())
        applyStep(*to, false);
}

// An undone or redone step is applied as a move: through xgamma for all displays, to the chosen
// output alone through RandR.
void AppController::applyStep(gamma_values::GammaTriple to, bool undone) {
    const gamma_values::GammaTriple from = channels();
    showOnSliders(to);
    updateHistoryActions();
    if (chosen_) {
        sendToOutput();
        showStatus(status, StatusText::afterOutputStep(to, chosen_->name, undone));
        return;
    }
    const gamma_control::AppliedGamma applied = applyToAllDisplays(from, to);
    allDisplays_ = to;
    showAllDisplaysMove(applied, StatusText::afterStep(applied, to, undone, onXWayland_));
}

// What a move for all displays did; the outputs with a gamma of their own get it on top.
void AppController::showAllDisplaysMove(const gamma_control::AppliedGamma &applied, QString said) {
    if (applied.status.succeeded() && !onXWayland_ && !ownGamma_.empty())
        said += QLatin1Char(' ') + StatusText::ownGammaUnderMove(ownGamma_);
    showStatus(status, said);
}

// One xgamma command where the three channels are to be one gamma, else one for each channel
// that changes; the first that fails is the answer.
gamma_control::AppliedGamma AppController::applyToAllDisplays(gamma_values::GammaTriple from,
                                                              gamma_values::GammaTriple to) {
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

void AppController::sendToOutput() {
    output_gamma::applyOutputGamma(*outputs_, *chosen_, channels(), ramps_);
    chosenPlain_ = true;
    updateKeepButtons();
    if (!awaitingServer_) {
        awaitingServer_ = true;
        QTimer::singleShot(0, this, &AppController::outputSetsAnswered);
    }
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
        ownGamma_ = outputsWithOwnGamma(outputsOn());
        showStatus(status, StatusText::atAllDisplaysChoice(allDisplays_, ownGamma_));
        return;
    }
    chooseOutput(offered_[std::size_t(index) - 1]);
}

void AppController::chooseOutput(const output_gamma::OutputInfo &output) {
    chosen_ = output;
    OutputFacts facts;
    facts.name = output.name;
    const std::optional<output_gamma::OutputRamp> ramp = outputs_->ramp(output);
    facts.readable = ramp && output_gamma::readable(*ramp);
    if (facts.readable)
        facts.reading = output_gamma::readRamp(*ramp);
    facts.beyondSliders = facts.reading.plain && !GammaSlider::reaches(facts.reading.gamma);
    if (gammaRead_)
        facts.allDisplays = allDisplays_;
    facts.configProblem = configProblem_;
    facts.configError = configError_;
    chosenPlain_ = facts.readable && facts.reading.plain;
    showOnSliders(facts.reading.gamma);
    // Undo goes back as far as the gamma this output had when it was first chosen, unless
    // another program has changed it since.
    const auto kept = histories_.find(output.name);
    if (kept != histories_.end() &&
        !gamma_values::sameToThreeDecimals(kept->second.current(), channels()))
        histories_.erase(kept);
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
    showOnSliders(allDisplays_);
    updateHistoryActions();
    enableButton(button, saveAllowed());
    updateLoginButtons();
}

// An output whose ramp is anything but the identity has a gamma of its own: xgamma's comes on top.
std::vector<std::string>
AppController::outputsWithOwnGamma(const std::vector<output_gamma::OutputInfo> &on) const {
    std::vector<std::string> own;
    for (const output_gamma::OutputInfo &output : on) {
        const std::optional<output_gamma::OutputRamp> ramp = outputs_->ramp(output);
        if (!ramp || !output_gamma::readable(*ramp))
            continue;
        const output_gamma::RampReading reading = output_gamma::readRamp(*ramp);
        if (!reading.plain || !gamma_values::isNeutral(reading.gamma))
            own.push_back(output.name);
    }
    return own;
}

void AppController::outputsChanged() {
    const std::vector<output_gamma::OutputInfo> on = outputsOn();
    if (chosen_) {
        const auto still = std::find_if(on.begin(), on.end(), [this](const auto &output) {
            return output.name == chosen_->name;
        });
        if (still == on.end() || on.size() < 2) {
            const std::string gone = chosen_->name;
            backToAllDisplays();
            ownGamma_ = outputsWithOwnGamma(on);
            offer(on);
            // The window may stand where the output was, outside every screen now.
            centreWindow(window);
            showStatus(status, still == on.end() ? StatusText::outputGone(gone, allDisplays_)
                                                 : StatusText::onlyOneOutput(allDisplays_));
            awaitedOutput_ = still == on.end() ? gone : std::string();
            return;
        }
        // Its CRTC or place may have changed.
        chosen_ = *still;
    }
    if (!chosen_) {
        followAwaitedOutput(on);
        ownGamma_ = outputsWithOwnGamma(on);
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
        showStatus(status, StatusText::outputBack(back->name, allDisplays_));
    else if (awaitedOutput_->empty() && on.size() >= 2)
        showStatus(status, StatusText::displaysBack(allDisplays_));
    else
        return;
    awaitedOutput_.reset();
}

} // namespace shell
