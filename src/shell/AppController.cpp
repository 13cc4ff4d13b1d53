// SPDX-License-Identifier: MIT
#include "AppController.h"

#include "GammaSlider.h"
#include "SaveCoverage.h"
#include "SaveText.h"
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
      routePaths_(paths_), user_(std::move(user)), saver_(std::move(saver)) {}

AppController::AppController(const config_save::ConfigPaths &paths, login_entry::UserContext user,
                             save_client::PrivilegedSaver saver, QObject *parent)
    : AppController(config_save::placesBeside(paths), std::move(user), std::move(saver), parent) {}

void AppController::awakeFromNib() {
    StartFacts facts;
    facts.query = startedQuery_ ? startedQuery_->finish() : gamma_control::queryCurrentGamma();
    startedQuery_.reset();
    query_ = facts.query;
    onXWayland_ = onXWayland();
    facts.onXWayland = onXWayland_;
    // XWayland's outputs carry no gamma of their own.
    if (onXWayland_)
        display_.leaveOutputs();
    route_ = config_save::findServerFiles(places_).route;
    // Without XF86Config-4 the save finds its files itself, and makes the program's snippet
    // where it needs one: Save is on.
    if (route_ == config_save::SaveRoute::XF86Config4)
        facts.configProblem =
            safe_file::regularFileProblem(paths_.config, &facts.configError, true);
    configProblem_ = facts.configProblem;
    configError_ = facts.configError;
    display_.setScreen(facts.query.gamma);
    const std::vector<output_gamma::OutputInfo> on = display_.listOutputs();
    display_.readRamps(on);
    facts.shown = display_.shownForAll();
    showOnSliders(facts.shown);
    histories_.start({display_.layers(), readSlider(gamma)});
    facts.loginEntry = login_entry::loginEntryState(user_);
    entryApplies_ = facts.loginEntry == login_entry::LoginEntryState::Present;
    facts.root = user_.root;
    offer(on);
    facts.differing = display_.differing();
    facts.curves = display_.curves();
    planTarget();
    if (route_ != config_save::SaveRoute::XF86Config4)
        facts.plan = targetPlan_;
    serverLog_ = runningServerLog();
    facts.serverLog = serverLog_;
    updateControls(true);
    // Before the centring, so that the window is centred with the status line's lines in it.
    say(StatusText::atStart(facts, routePaths_, user_));
    centreWindow(window);
}

// The combined slider shows the mean of the channels where the window puts a gamma of its own
// on the sliders (at start, at a choice); a step taken back shows it where it was then.
void AppController::showOnSliders(gamma_values::GammaTriple values, std::optional<float> combined) {
    setSlider(gamma, combined.value_or(gamma_values::combinedGamma(values)));
    setSlider(rgamma, values.red);
    setSlider(ggamma, values.green);
    setSlider(bgamma, values.blue);
}

gamma_values::GammaTriple AppController::channels() const {
    return {readSlider(rgamma), readSlider(ggamma), readSlider(bgamma)};
}

void AppController::say(const StatusMessage &message) {
    showStatus(status, details, message);
}

// The sliders set the gamma of all displays where xgamma could read it, and of a chosen output
// always: its ramp is set through RandR.
bool AppController::settable() const {
    return chosen_ || query_.read();
}

ShownGamma AppController::shownGamma() const {
    return {display_.layers(), display_.names(), channels(), chosenName()};
}

NotKeepable AppController::whyNotKeepable() const {
    const ShownGamma shown = shownGamma();
    if (keepable(shown, chosenPlain_, query_.read() && !onXWayland_))
        return NotKeepable::No;
    if (chosen_)
        return !chosenPlain_ ? NotKeepable::Curve : NotKeepable::BeyondRange;
    return display_.curves() ? NotKeepable::CurvesOnAll : NotKeepable::OthersBeyond;
}

// Save stays off where the gamma shown is not the display's: saving it would replace a stored
// gamma with the neutral one.
bool AppController::saveAllowed() const {
    return !pendingSave_ && settable() && configProblem_ == safe_file::OpenedFile::Problem::None &&
           keepable(shownGamma(), chosenPlain_, query_.read() && !onXWayland_);
}

// Apply at login keeps what the sliders show, as Save does, and root's login is not the user's.
bool AppController::loginAllowed() const {
    return !user_.root && settable() &&
           (!chosen_ || keepable(shownGamma(), chosenPlain_, query_.read()));
}

bool AppController::asksForPassword() const {
    return !user_.root && save_client::available(saver_);
}

// After every change: what the controls allow, and the line beside Save, which says where Save
// writes and whether it can, with the values it would keep now.
void AppController::updateControls(bool atStart) {
    const bool canSet = settable();
    for (GammaSlider *slider : {gamma, rgamma, ggamma, bgamma})
        enableWidget(slider, canSet);
    for (QWidget *control : settingControls)
        enableWidget(control, canSet);
    updateHistoryActions();
    // At start Save is only ever turned on: where it cannot save, it stays as the window had it.
    if (saveAllowed() || !atStart)
        enableButton(button, saveAllowed());
    updateLoginButtons();
    SaveLineFacts facts;
    facts.gammaSettable = canSet;
    facts.query = query_;
    facts.onXWayland = onXWayland_;
    facts.configProblem = configProblem_;
    facts.configError = configError_;
    facts.output = chosenName();
    facts.notKeepable = whyNotKeepable();
    facts.plan = targetPlan_;
    facts.routePaths = routePaths_;
    facts.values = chosen_ ? gamma_values::over(channels(), screenAtStart()) : channels();
    facts.asksForPassword = asksForPassword();
    showText(saveLine, SaveLine::of(facts));
    setDescription(button, SaveLine::buttonDescription(facts));
}

// The screen-wide gamma the server gives at its start, from its files, else today's.
gamma_values::GammaTriple AppController::screenAtStart() const {
    return screenAtStart_.value_or(display_.layers().screen);
}

// Where a save for what the sliders are for would write, and the file texts name where an
// outcome names none: the first it writes.
void AppController::planTarget() {
    targetPlan_ = planForTarget(places_, route_, display_.names(), chosenName());
    screenAtStart_ = chosen_ ? config_save::screenGammaAtStart(places_) : std::nullopt;
    const std::vector<std::string> files =
        targetPlan_->refusal ? std::vector<std::string>{} : filesOf(*targetPlan_);
    const std::string first = !files.empty()                                  ? files.front()
                              : route_ == config_save::SaveRoute::XF86Config4 ? paths_.config
                                                                              : places_.ownSnippet;
    routePaths_ = first == paths_.config ? paths_ : config_save::pathsIn(places_, first);
}

// A move on all displays runs xgamma for the slider, as it always has, and
// gives each monitor's own ramp what makes it show the sliders too; a move on one output gives
// that output's ramp what makes it show the sliders under xgamma's gamma.
void AppController::applyFromSlider(GammaSlider *slider, GammaTarget target) {
    // The controls are off then; a shortcut or a script may still get here.
    if (!settable())
        return;
    const float value = readSlider(slider);
    const bool dragging = slider && slider->isSliderDown();
    if (chosen_) {
        sendToOutput();
        histories_.changedOutput(chosen_->name, {channels(), readSlider(gamma)}, dragging);
        updateControls();
        say(StatusText::afterMove({std::nullopt, chosen_->name, false}, target, value));
        return;
    }
    const gamma_control::AppliedGamma applied = gamma_control::applyGamma(target, value);
    if (applied.status.succeeded()) {
        setScreenChannel(target, value);
        if (display_.even(channels()))
            rampsSent();
    }
    histories_.changedAll({display_.layers(), readSlider(gamma)}, dragging);
    updateControls();
    say(StatusText::afterMove({applied, {}, onXWayland_}, target, value));
}

// What xgamma has after a set command for the target.
void AppController::setScreenChannel(GammaTarget target, float value) {
    gamma_values::GammaTriple screen = display_.layers().screen;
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
    display_.setScreen(screen);
}

// Ramps went to outputs: the event loop looks for the server's answer once the move has
// returned, so that a move never waits for a round trip.
void AppController::rampsSent() {
    if (awaitingServer_)
        return;
    awaitingServer_ = true;
    QTimer::singleShot(0, this, &AppController::outputSetsAnswered);
}

void AppController::run(QObject *) {
    if (!settable())
        return;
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

void AppController::save(QObject *) {
    if (pendingSave_)
        return;
    route_ = config_save::findServerFiles(places_).route;
    if (asksForPassword())
        saveThroughPkexec();
    else
        saveHere();
}

// The log of the server the window is on, where it is on this machine.
std::optional<config_save::ServerLog> AppController::runningServerLog() const {
    const char *display = std::getenv("DISPLAY");
    const std::optional<unsigned> number = config_save::displayNumber(display ? display : "");
    if (!number)
        return std::nullopt;
    return config_save::newestServerLog(places_.logFolders, *number);
}

// The paths of the file an outcome is about: its own, else XF86Config-4, which a save there
// names by none; a save that stopped before any file (its lock, another save, files that kept
// changing) is told of the file it writes first.
config_save::ConfigPaths AppController::pathsOf(const config_save::SaveOutcome &outcome) const {
    using config_save::SaveStep;
    if (!outcome.config.empty())
        return config_save::pathsFor(outcome.config);
    const bool beforeAnyFile =
        outcome.kind == config_save::SaveOutcome::Kind::Failed &&
        (outcome.step == SaveStep::OpenLock || outcome.step == SaveStep::Lock ||
         outcome.step == SaveStep::Busy || outcome.step == SaveStep::Changed);
    return beforeAnyFile ? routePaths_ : paths_;
}

// What the texts need of each outcome worth telling: the paths of its own file, else of the file
// the save writes first, with the file the running server read where its log tells it; the
// values saved for it.
std::vector<OutcomeFacts>
AppController::outcomeFacts(const std::vector<config_save::SaveOutcome> &outcomes,
                            const std::vector<config_save::GammaFor> &gammas, bool asRoot) const {
    std::vector<OutcomeFacts> told;
    for (const config_save::SaveOutcome &outcome : toldOf(outcomes, gammas)) {
        const bool own = !outcome.config.empty();
        config_save::ConfigPaths paths = pathsOf(outcome);
        const bool logged = serverLog_ && serverLog_->mainFile;
        if (!own && logged)
            paths.serverReads = *serverLog_->mainFile;
        // A file the save found among those the server reads is read by it.
        const bool serverReadsIt =
            own ||
            (outcome.saved() && (logged ? config_save::sameFile(paths.serverReads, paths.config)
                                        : config_save::serverReadsConfig(paths)));
        told.push_back({outcome, savedFor(gammas, outcome.output), paths, serverReadsIt, asRoot});
    }
    return told;
}

void AppController::report(const std::vector<config_save::SaveOutcome> &outcomes,
                           const std::vector<config_save::GammaFor> &gammas) const {
    for (const config_save::SaveOutcome &outcome : toldOf(outcomes, gammas))
        save_client::reportSave(outcome, pathsOf(outcome).config);
}

void AppController::saveHere() {
    const std::vector<config_save::GammaFor> gammas =
        chooseSave(places_, route_, shownGamma(), screenAtStart(), false).gammas;
    std::vector<config_save::SaveOutcome> outcomes;
    {
        // A signal to end the program waits until the save has finished or stopped safely, and
        // what it did is told; then it ends the program as it would have.
        const config_save::SaveInterruption interruption;
        outcomes = config_save::saveToServer(places_, gammas);
        report(outcomes, gammas);
    }
    const StatusMessage told = SaveText::together(outcomeFacts(outcomes, gammas, user_.root));
    learnFrom(outcomes);
    updateControls();
    say(told);
}

// What a save tells of where the next one writes, without reading the files again (a large
// configuration takes as long to read as to save): a refusal stands for the plan's; a save that
// wrote leaves the plan as it was, but for one that refused, which is made again.
void AppController::learnFrom(const std::vector<config_save::SaveOutcome> &outcomes) {
    // Before awakeFromNib there is no plan to learn for.
    if (!targetPlan_)
        return;
    for (const config_save::SaveOutcome &outcome : outcomes)
        if (!outcome.saved() && outcome.kind != config_save::SaveOutcome::Kind::Failed) {
            targetPlan_->refusal = outcome;
            if (targetPlan_->refusal->config.empty())
                targetPlan_->refusal->config = paths_.config;
            return;
        }
    const bool saved = std::all_of(outcomes.begin(), outcomes.end(),
                                   [](const config_save::SaveOutcome &o) { return o.saved(); });
    if (saved && targetPlan_->refusal)
        planTarget();
}

void AppController::saveThroughPkexec() {
    pendingSave_ = new QProcess(this);
    pendingSave_->setProgram(QString::fromStdString(saver_.pkexec));
    const SaveChoice choice = chooseSave(places_, route_, shownGamma(), screenAtStart(), true);
    pendingGammas_ = choice.gammas;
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
    std::vector<std::string> files = filesOf(*choice.plan);
    if (files.empty())
        files.push_back(routePaths_.config);
    pendingPaths_ = files.front() == paths_.config ? paths_ : config_save::pathsFor(files.front());
    say(StatusText::waitingForAuthorisation(savedFor(pendingGammas_, chosenName()), files,
                                            chosenName()));
    process->start();
}

void AppController::privilegedSaveEnded(const save_client::PrivilegedResult &result) {
    StatusMessage told;
    if (result.kind == save_client::PrivilegedResult::Kind::Finished) {
        report(result.outcomes, pendingGammas_);
        // The helper ran as root: no advice to become root.
        std::vector<OutcomeFacts> facts = outcomeFacts(result.outcomes, pendingGammas_, true);
        for (OutcomeFacts &one : facts)
            if (one.paths.config == routePaths_.config)
                one.paths = pendingPaths_;
        told = SaveText::together(facts);
    } else {
        std::puts(config_save::problemMessage(pendingPaths_.config).c_str());
        std::fflush(stdout);
        qWarning("%s", save_client::describe(result).c_str());
        told = StatusText::afterPrivilegedSave(result, pendingPaths_);
    }
    pendingSave_->deleteLater();
    pendingSave_ = nullptr;
    if (result.kind == save_client::PrivilegedResult::Kind::Finished)
        learnFrom(result.outcomes);
    updateControls();
    say(told);
}

// The login entry keeps what each monitor shows, as Save does: for the chosen output, the own
// gamma that gives it that under the screen-wide gamma of the login (the entry's own, else the
// server's from its configuration, else today's); for all displays, the screen-wide gamma, and
// each output's own beside it where it is not neutral, or the entry kept one for it before.
void AppController::applyAtLogin(QObject *) {
    if (onXWayland_) {
        say(StatusText::loginRefusedOnWayland());
        return;
    }
    const gamma_values::GammaTriple shown = channels();
    login_entry::LoginGamma entry = login_entry::readLoginEntry(user_);
    const ScreenLayers &layers = display_.layers();
    if (chosen_) {
        entry.keep(chosen_->name, gamma_values::over(shown, entry.allDisplays ? *entry.allDisplays
                                                                              : screenAtStart()));
    } else {
        entry.keep({}, shown);
        for (const std::string &name : display_.names()) {
            const gamma_values::GammaTriple own = gamma_values::over(layers.shownOn(name), shown);
            if (!gamma_values::isNeutral(own) || entry.valuesFor(name))
                entry.keep(name, own);
        }
    }
    const login_entry::LoginOutcome outcome = login_entry::writeLoginEntry(user_, entry);
    lookAtLoginEntry();
    say(StatusText::afterLoginChange(outcome, shown, user_, chosenName()));
}

void AppController::dontApplyAtLogin(QObject *) {
    login_entry::LoginGamma entry = login_entry::readLoginEntry(user_);
    entry.drop(chosenName());
    if (entry.empty()) {
        const login_entry::LoginOutcome outcome = login_entry::removeLoginEntry(user_);
        lookAtLoginEntry();
        say(StatusText::afterLoginChange(outcome, channels(), user_, chosenName()));
        return;
    }
    const login_entry::LoginOutcome outcome = login_entry::writeLoginEntry(user_, entry);
    lookAtLoginEntry();
    say(outcome.kind == login_entry::LoginOutcome::Kind::Written
            ? StatusText::loginKeptForOthers(user_, chosenName())
            : StatusText::afterLoginChange(outcome, channels(), user_, chosenName()));
}

// Don't apply at login can be pressed while the entry applies a gamma to the chosen output; for
// all displays, while there is an entry at all. The entry is read where it or the target
// changes, not at each move, which changes neither.
bool AppController::loginEntryApplies() const {
    return chosen_ ? login_entry::readLoginEntry(user_).valuesFor(chosen_->name).has_value()
                   : login_entry::loginEntryState(user_) == login_entry::LoginEntryState::Present;
}

void AppController::lookAtLoginEntry() {
    entryApplies_ = loginEntryApplies();
    updateLoginButtons();
}

void AppController::updateLoginButtons() {
    enableButton(loginButton, loginAllowed());
    enableButton(noLoginButton, entryApplies_);
}

void AppController::updateHistoryActions() {
    enableAction(undoAction, settable() && histories_.canUndo(chosenName()));
    enableAction(redoAction, settable() && histories_.canRedo(chosenName()));
}

void AppController::dragEnded() {
    histories_.closeStep(chosenName());
}

void AppController::undo(QObject *) {
    takeStep(true);
}

void AppController::redo(QObject *) {
    takeStep(false);
}

// A step back (Undo) or on again (Redo), of the target the sliders set.
void AppController::takeStep(bool back) {
    if (!settable())
        return;
    if (chosen_) {
        const std::string &name = chosen_->name;
        if (const std::optional<OutputStep> to =
                back ? histories_.undoOutput(name) : histories_.redoOutput(name))
            applyOutputStep(*to, back);
    } else if (const std::optional<AllDisplaysStep> to =
                   back ? histories_.undoAll() : histories_.redoAll()) {
        applyLayersStep(*to, back);
    }
}

// An undone or redone step of the chosen output: its monitor shows that again, under the
// screen-wide gamma it has now.
void AppController::applyOutputStep(const OutputStep &to, bool undone) {
    showOnSliders(to.shown, to.combined);
    sendToOutput();
    updateControls();
    say(StatusText::afterStep({std::nullopt, chosen_->name, false}, to.shown, undone));
}

// An undone or redone step of all displays: both layers as they were, the screen-wide gamma
// through xgamma and each output's own ramp, a curve as it was.
void AppController::applyLayersStep(const AllDisplaysStep &to, bool undone) {
    const gamma_control::AppliedGamma applied =
        applyToAllDisplays(display_.layers().screen, to.layers.screen);
    if (applied.status.succeeded()) {
        display_.setScreen(to.layers.screen);
        if (display_.restore(to.layers))
            rampsSent();
    }
    const gamma_values::GammaTriple shown = display_.shownForAll();
    showOnSliders(shown, to.combined);
    updateControls();
    say(StatusText::afterStep({applied, {}, onXWayland_}, shown, undone));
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

// The chosen output's own ramp, what makes its monitor show the sliders under xgamma's gamma, as
// the xrandr command in the log would: the moved channel's new value and the others' as they
// show.
void AppController::sendToOutput() {
    display_.give(*chosen_, {display_.layers().rampShowing(channels()), true, nullptr});
    chosenPlain_ = true;
    rampsSent();
}

// What came of the ramps sent to outputs: a refusal is told, and keeps Save off for that output.
void AppController::outputSetsAnswered() {
    const std::optional<output_gamma::SetOutcome> outcome = display_.settled();
    if (!outcome) {
        QTimer::singleShot(kServerAnswerPoll, this, &AppController::outputSetsAnswered);
        return;
    }
    awaitingServer_ = false;
    if (outcome->error.empty())
        return;
    if (chosen_ && chosen_->name == outcome->output) {
        chosenPlain_ = false;
        updateControls();
    }
    say(StatusText::outputRefused(outcome->output, outcome->error));
}

// The controller's side of the display chooser: which outputs it offers, what choosing one
// shows, and outputs that come and go.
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
        say(StatusText::atAllDisplaysChoice(display_.shownForAll(), display_.differing(),
                                            display_.curves()));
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
    facts.readable = display_.readRamp(output);
    if (facts.readable)
        facts.reading = {display_.layers().shownOn(output.name),
                         display_.layers().outputs.at(output.name).plain};
    facts.beyondSliders = facts.reading.plain && !GammaSlider::reaches(facts.reading.gamma);
    chosenPlain_ = facts.readable && facts.reading.plain;
    showOnSliders(facts.reading.gamma);
    // Undo goes back as far as what this output showed when it was first chosen, unless
    // another program, or a move on all displays, has changed it since.
    histories_.chosen(output.name, {channels(), readSlider(gamma)});
    planTarget();
    entryApplies_ = loginEntryApplies();
    updateControls();
    // The calibration view helps only on the monitor being tuned.
    centreWindowOn(window, QString::fromStdString(output.name),
                   QRect(output.x, output.y, output.width, output.height));
    say(StatusText::atOutputChoice(facts));
}

void AppController::backToAllDisplays() {
    chosen_.reset();
    showOnSliders(display_.shownForAll());
    planTarget();
    entryApplies_ = loginEntryApplies();
    updateControls();
}

// Outputs came or went: their ramps are read again, and the sliders show what all displays show
// now, where they are on all displays.
void AppController::outputsChanged() {
    const std::vector<output_gamma::OutputInfo> on = display_.listOutputs();
    display_.readRamps(on);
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
            say(still == on.end() ? StatusText::outputGone(gone, display_.shownForAll())
                                  : StatusText::onlyOneOutput(display_.shownForAll()));
            awaitedOutput_ = still == on.end() ? gone : std::string();
            return;
        }
        // Its CRTC or place may have changed.
        chosen_ = *still;
    }
    if (!chosen_) {
        showOnSliders(display_.shownForAll());
        planTarget();
        updateControls();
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
        say(StatusText::outputBack(back->name, display_.shownForAll()));
    else if (awaitedOutput_->empty() && on.size() >= 2)
        say(StatusText::displaysBack(display_.shownForAll()));
    else
        return;
    awaitedOutput_.reset();
}

} // namespace shell
