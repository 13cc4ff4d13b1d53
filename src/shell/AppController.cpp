// SPDX-License-Identifier: MIT
#include "AppController.h"

#include "GammaSlider.h"
#include "RootCommand.h"
#include "SaveCoverage.h"
#include "SaveText.h"
#include "StatusText.h"
#include "Toolkit.h"
#include "gamma_control/GammaCommand.h"
#include "gamma_control/GammaQuery.h"

#include <QEvent>
#include <QRect>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace shell {

using gamma_control::GammaTarget;

AppController::AppController(config_save::ConfigPlaces places, login_entry::UserContext user,
                             save_client::PrivilegedSaver saver, QObject *parent)
    : QObject(parent), saves_(std::move(places), std::move(saver)), login_(std::move(user)) {}

AppController::AppController(const config_save::ConfigPaths &paths, login_entry::UserContext user,
                             save_client::PrivilegedSaver saver, QObject *parent)
    : AppController(config_save::placesBeside(paths), std::move(user), std::move(saver), parent) {}

void AppController::awakeFromNib() {
    if (wayland_) {
        wayland_->awake();
        centreWindow(window);
        return;
    }
    StartFacts facts;
    facts.query = startedQuery_ ? startedQuery_->finish() : gamma_control::queryCurrentGamma();
    startedQuery_.reset();
    query_ = facts.query;
    onXWayland_ = onXWayland();
    facts.onXWayland = onXWayland_;
    // XWayland's outputs carry no gamma of their own.
    if (onXWayland_)
        display_.leaveOutputs();
    saves_.start(rootCommand(login_.user().program, currentFolder()));
    facts.configProblem = saves_.configProblem();
    facts.configError = saves_.configError();
    display_.setScreen(facts.query.gamma);
    const std::vector<output_gamma::OutputInfo> on = display_.listOutputs();
    display_.readRamps(on);
    facts.shown = display_.shownForAll();
    showOnSliders(facts.shown);
    histories_.start({display_.layers(), readSlider(gamma)});
    facts.loginEntry = login_.start();
    facts.loginProgramMissing = login_.missingProgram();
    facts.root = login_.user().root;
    offer(on);
    facts.differing = display_.differing();
    facts.curves = display_.curves();
    planTarget();
    facts.plan = saves_.plan();
    facts.serverLog = saves_.serverLog();
    updateControls(true);
    // Before the centring, so that the window is centred with the status line's lines in it.
    say(StatusText::atStart(facts, saves_.routePaths(), login_.user()));
    centreWindow(window);
    if (window)
        window->installEventFilter(this);
}

bool AppController::eventFilter(QObject *watched, QEvent *event) {
    if (watched == window && event->type() == QEvent::WindowActivate)
        readBeforeUse();
    return QObject::eventFilter(watched, event);
}

// Where another program changed a layer, the sliders show the screen now, and the status line
// says so at once; the next change the window makes says it again.
void AppController::readBeforeUse() {
    if (wayland_ || !settable() || !display_.follow())
        return;
    showOnSliders(followed());
    updateControls();
    say(StatusText::changedElsewhere(chosenName()));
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
    if (wayland_)
        return wayland_->settable();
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
// gamma with the neutral one; and where no save can write what it would, as in a package's file,
// which the line beside Save tells.
bool AppController::saveAllowed() const {
    return !saves_.pending() && settable() &&
           saves_.configProblem() == safe_file::OpenedFile::Problem::None &&
           !planNeverSaves(saves_.plan()) && !needsRoot() &&
           keepable(shownGamma(), chosenPlain_, query_.read() && !onXWayland_);
}

// Apply at login keeps what the sliders show, as Save does, and root's login is not the user's.
bool AppController::loginAllowed() const {
    return !login_.user().root && settable() &&
           (!chosen_ || keepable(shownGamma(), chosenPlain_, query_.read()));
}

bool AppController::asksForPassword() const {
    return saves_.asksForPassword(login_.user().root);
}

// A normal user who may not write the files and has no helper to ask for a password (the
// program run from its build tree) cannot save: the line beside Save says how to start it.
bool AppController::needsRoot() const {
    return !login_.user().root && !asksForPassword() && !saves_.writable();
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
    facts.configProblem = saves_.configProblem();
    facts.configError = saves_.configError();
    facts.output = chosenName();
    facts.notKeepable = whyNotKeepable();
    facts.plan = saves_.plan();
    facts.serverLog = saves_.serverLog();
    facts.routePaths = saves_.routePaths();
    facts.values = chosen_ ? gamma_values::over(channels(), screenAtStart()) : channels();
    facts.asksForPassword = asksForPassword();
    if (needsRoot())
        facts.rootCommand = saves_.rootCommand();
    showText(saveLine, SaveLine::of(facts));
    setDescription(button, SaveLine::buttonDescription(facts));
}

// The screen-wide gamma the server gives at its start, from its files, else today's.
gamma_values::GammaTriple AppController::screenAtStart() const {
    return saves_.screenAtStart(display_.layers().screen);
}

void AppController::planTarget() {
    saves_.planTarget(display_.names(), chosenName());
}

// A move on all displays runs xgamma for the slider, as it always has, and
// gives each monitor's own ramp what makes it show the sliders too; a move on one output gives
// that output's ramp what makes it show the sliders under xgamma's gamma.
void AppController::applyFromSlider(GammaSlider *slider, GammaTarget target) {
    // The controls are off then; a shortcut or a script may still get here.
    if (!settable())
        return;
    if (wayland_) {
        wayland_->moved(slider, target);
        return;
    }
    const float value = readSlider(slider);
    const bool dragging = slider && slider->isSliderDown();
    // A step read both layers before it was taken (readBeforeUse).
    const bool elsewhere = followOthers(target, slider && slider->stepping());
    untold_ = false;
    if (chosen_) {
        const OutputStep before = outputStep(display_.layers().shownOn(chosen_->name));
        sendToOutput();
        histories_.changedOutput(chosen_->name, outputStep(channels()), dragging, before);
        updateControls();
        say(noting(elsewhere,
                   StatusText::afterMove({std::nullopt, chosen_->name, false}, target, value)));
        return;
    }
    const ScreenLayers before = display_.layers();
    const gamma_control::AppliedGamma applied = gamma_control::applyGamma(target, value);
    if (applied.status.succeeded()) {
        setScreenChannel(target, value);
        if (display_.even(channels()))
            rampsSent();
    }
    histories_.changedAll({display_.layers(), readSlider(gamma)}, dragging, before);
    updateControls();
    say(noting(elsewhere, StatusText::afterMove({applied, {}, onXWayland_}, target, value)));
}

// Both layers read again before a change, unless they were for it (`readAlready`): where another
// program changed either, the sliders follow what the monitors show now, but for the channels the
// user just moved (`moved`; none where the change sets all three anew), and the status line says
// so (noting), as it does of a change found before and not yet told with a change.
bool AppController::followOthers(std::optional<GammaTarget> moved, bool readAlready) {
    if (readAlready || !display_.follow())
        return untold_;
    const gamma_values::GammaTriple shown = followed();
    if (!moved || *moved == GammaTarget::Combined)
        return true;
    if (*moved != GammaTarget::Red)
        setSlider(rgamma, shown.red);
    if (*moved != GammaTarget::Green)
        setSlider(ggamma, shown.green);
    if (*moved != GammaTarget::Blue)
        setSlider(bgamma, shown.blue);
    return true;
}

// Another program changed a layer (follow found it): it is to be told, the chosen output's ramp
// counts as read; what the target of the sliders shows now.
gamma_values::GammaTriple AppController::followed() {
    untold_ = true;
    if (chosen_)
        chosenPlain_ = display_.own(chosen_->name).plain;
    return chosen_ ? display_.layers().shownOn(chosen_->name) : display_.shownForAll();
}

// Both layers read again before a choice: whether another program changed either since the
// window last made a change. A choice tells it and leaves it to be told again with the next
// change, as a choice changes no gamma.
bool AppController::readElsewhere() {
    untold_ = display_.follow() || untold_;
    return untold_;
}

StatusMessage AppController::noting(bool elsewhere, const StatusMessage &message) const {
    if (!elsewhere)
        return message;
    StatusMessage told(StatusText::changedElsewhere(chosenName()));
    told << message.full;
    return told;
}

// The chosen output's state for Undo: what it shows, the combined slider, and its own ramp as
// the window knows it.
OutputStep AppController::outputStep(gamma_values::GammaTriple shown) const {
    return {shown, readSlider(gamma), display_.own(chosen_->name)};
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

// The server's answer is waited for on the outputs' descriptor, which the event loop watches only
// while an answer is due, so that an idle window never wakes.
void AppController::waitForServer(bool waiting) {
    const int descriptor = display_.answerDescriptor();
    if (descriptor < 0)
        return;
    if (!answers_) {
        answers_ = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
        connect(answers_, &QSocketNotifier::activated, this, &AppController::outputSetsAnswered);
    }
    answers_->setEnabled(waiting);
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
    if (saves_.pending() || wayland_)
        return;
    ShownGamma shown = shownGamma();
    shown.serverOutputs = display_.serverOutputs();
    if (!asksForPassword()) {
        saveEnded(saves_.saveHere(shown, login_.user().root));
        return;
    }
    saves_.saveThroughPkexec(
        shown,
        [this](const QString &waiting) {
            // Save stays off until the helper has ended; the window answers meanwhile.
            enableButton(button, false);
            say(waiting);
        },
        [this](const StatusMessage &told) { saveEnded(told); });
}

void AppController::saveEnded(const StatusMessage &told) {
    updateControls();
    say(told);
}

void AppController::applyAtLogin(QObject *) {
    if (wayland_) {
        wayland_->applyAtLogin();
        return;
    }
    if (onXWayland_) {
        say(StatusText::loginRefusedOnWayland());
        return;
    }
    const StatusMessage told = login_.apply(display_.layers(), display_.names(), channels(),
                                            chosenName(), screenAtStart());
    updateLoginButtons();
    say(told);
}

void AppController::dontApplyAtLogin(QObject *) {
    if (wayland_) {
        wayland_->dontApplyAtLogin();
        return;
    }
    const StatusMessage told = login_.dontApply(channels(), chosenName(), screenAtStart());
    updateLoginButtons();
    say(told);
}

void AppController::lookAtLoginEntry() {
    login_.lookFor(chosenName());
}

void AppController::updateLoginButtons() {
    enableButton(loginButton, loginAllowed());
    enableButton(noLoginButton, login_.applies());
}

void AppController::updateHistoryActions() {
    enableAction(undoAction, settable() && histories_.canUndo(chosenName()));
    enableAction(redoAction, settable() && histories_.canRedo(chosenName()));
}

void AppController::dragEnded() {
    if (wayland_) {
        wayland_->dragEnded();
        return;
    }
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
    if (wayland_) {
        wayland_->step(back);
        return;
    }
    const bool elsewhere = followOthers(std::nullopt);
    if (chosen_) {
        const std::string &name = chosen_->name;
        if (const std::optional<OutputStep> to =
                back ? histories_.undoOutput(name) : histories_.redoOutput(name))
            applyOutputStep(*to, back, elsewhere);
    } else if (const std::optional<AllDisplaysStep> to =
                   back ? histories_.undoAll() : histories_.redoAll()) {
        applyLayersStep(*to, back, elsewhere);
    }
}

// An undone or redone step of the chosen output: its monitor shows that again, under the
// screen-wide gamma it has now; a curve goes back as it was, byte for byte, and keeps Save off
// as it was.
void AppController::applyOutputStep(const OutputStep &to, bool undone, bool elsewhere) {
    showOnSliders(to.shown, to.combined);
    if (to.own.curve) {
        display_.give(*chosen_, to.own);
        chosenPlain_ = false;
        rampsSent();
    } else {
        sendToOutput();
    }
    updateControls();
    say(noting(elsewhere,
               StatusText::afterStep({std::nullopt, chosen_->name, false}, to.shown, undone)));
    untold_ = false;
}

// An undone or redone step of all displays: both layers as they were, the screen-wide gamma
// through xgamma and each output's own ramp, a curve as it was.
void AppController::applyLayersStep(const AllDisplaysStep &to, bool undone, bool elsewhere) {
    const ScreenLayers before = display_.layers();
    const gamma_control::AppliedGamma applied = applyToAllDisplays(before.screen, to.layers.screen);
    if (applied.status.succeeded()) {
        display_.setScreen(to.layers.screen);
        if (display_.restore(to.layers, before))
            rampsSent();
    }
    const gamma_values::GammaTriple shown = display_.shownForAll();
    showOnSliders(shown, to.combined);
    updateControls();
    say(noting(elsewhere, StatusText::afterStep({applied, {}, onXWayland_}, shown, undone)));
    untold_ = false;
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
        waitForServer(true);
        return;
    }
    waitForServer(false);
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
    QStringList choices;
    int current = 0;
    for (std::size_t i = 0; i < offered_.size(); ++i) {
        choices << StatusText::outputChoice(offered_[i]);
        if (chosen_ && offered_[i].name == chosen_->name)
            current = int(i) + 1;
    }
    showChoices(choices, current);
}

void AppController::showChoices(const QStringList &outputs, int current) {
    if (!outputs.isEmpty() && !displayRow && makeDisplayChooser)
        makeDisplayChooser();
    setChoices(display, QStringList{StatusText::allDisplaysChoice()} + outputs, current);
    showRow(displayRow, !outputs.isEmpty(), window);
}

void AppController::chooseDisplay(QObject *) {
    if (wayland_) {
        wayland_->chooseDisplay();
        return;
    }
    const int index = chosenIndex(display);
    if (index <= 0 || std::size_t(index) > offered_.size()) {
        const bool elsewhere = readElsewhere();
        if (chosen_ || elsewhere)
            backToAllDisplays();
        say(noting(elsewhere,
                   StatusText::atAllDisplaysChoice(display_.shownForAll(), display_.differing(),
                                                   display_.curves())));
        return;
    }
    chooseOutput(offered_[std::size_t(index) - 1]);
}

// The sliders show what the output's monitor shows: the screen-wide gamma times its own ramp,
// read again, as another program may have changed it.
void AppController::chooseOutput(const output_gamma::OutputInfo &output) {
    chosen_ = output;
    const bool elsewhere = readElsewhere();
    OutputFacts facts;
    facts.name = output.name;
    facts.readable = display_.readable(output.name);
    if (facts.readable)
        facts.reading = {display_.layers().shownOn(output.name),
                         display_.layers().outputs.at(output.name).plain};
    facts.beyondSliders = facts.reading.plain && !GammaSlider::reaches(facts.reading.gamma);
    chosenPlain_ = facts.readable && facts.reading.plain;
    showOnSliders(facts.reading.gamma);
    // Undo goes back as far as what this output showed when it was first chosen, unless
    // another program, or a move on all displays, has changed it since.
    histories_.chosen(output.name, outputStep(channels()));
    planTarget();
    lookAtLoginEntry();
    updateControls();
    // The calibration view helps only on the monitor being tuned.
    centreWindowOn(window, QString::fromStdString(output.name),
                   QRect(output.x, output.y, output.width, output.height));
    say(noting(elsewhere, StatusText::atOutputChoice(facts)));
}

void AppController::backToAllDisplays() {
    chosen_.reset();
    showOnSliders(display_.shownForAll());
    planTarget();
    lookAtLoginEntry();
    updateControls();
}

// Outputs came or went: their ramps are read again, and the sliders show what all displays show
// now, where they are on all displays.
void AppController::outputsChanged() {
    // On Wayland the keeper tells of the outputs.
    if (wayland_)
        return;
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
