// SPDX-License-Identifier: MIT
#include "WaylandControls.h"

#include "AppController.h"
#include "GammaSlider.h"
#include "StatusText.h"
#include "Toolkit.h"
#include "WaylandText.h"

#include <QtGlobal>

#include <algorithm>

namespace shell {

namespace {
// Runs the window's controls where the gamma is set through a keeper reached over a link. What the
// keeper says arrives in told() and the link's state in linkChanged(); both refresh the controls
// and the status line from the link's view. The user's moves and steps go the other way, from the
// sliders through send() to the link. Both directions share chosen_, the target's name or empty
// for all displays, and heldBefore_, the outputs already known to be held.
template <class... Ts> struct Cases : Ts... {
    using Ts::operator()...;
};
// Lets Cases{...} take its types from the lambdas given, whose call operators then form one
// overload set for std::visit.
template <class... Ts> Cases(Ts...) -> Cases<Ts...>;

// Stands for all displays both in what is sent to the link and as the name of their undo history.
const std::string kEvery(keeper_link::kEveryOutput);
} // namespace

WaylandControls::WaylandControls(AppController &controller, LoginKeeping &login,
                                 std::unique_ptr<KeeperLink> link)
    : controller_(controller), login_(login), link_(std::move(link)) {
    // Connected before awake() starts the link, so that no signal from the start is missed.
    connect(link_.get(), &KeeperLink::told, this, &WaylandControls::told);
    connect(link_.get(), &KeeperLink::stateChanged, this, &WaylandControls::linkChanged);
}

void WaylandControls::awake() {
    login_.start();
    // settable() is false until the link is connected and its view ready, so the sliders are
    // disabled while waiting.
    updateControls();
    link_->start();
    // Until the keeper's first snapshot; a socket that cannot be had has been told of.
    if (link_->state() != KeeperLink::State::Unreachable && !link_->view().ready())
        say(WaylandText::waiting(link_->launched()));
}

std::string WaylandControls::key() const {
    return chosen_.value_or(kEvery);
}

// For all displays the first held output stands for the others. Null where there is no such
// output, so callers check it.
const keeper_client::OutputState *WaylandControls::chosenOutput() const {
    return chosen_ ? link_->view().find(*chosen_) : link_->view().firstHeld();
}

// The condition for sending anything: moved(), step() and applyAtLogin() return early without it.
// For all displays one held output is enough.
bool WaylandControls::settable() const {
    const keeper_client::KeeperView &view = link_->view();
    if (link_->state() != KeeperLink::State::Connected || !view.ready() || view.managerMissing())
        return false;
    const keeper_client::OutputState *output = chosenOutput();
    return output && output->held;
}

gamma_values::GammaTriple WaylandControls::channels() const {
    return controller_.channels();
}

void WaylandControls::say(const StatusMessage &message) {
    controller_.say(message);
}

// Each move is logged as the X11 moves are, naming the output and the values.
void WaylandControls::send() {
    const gamma_values::GammaTriple gamma = channels();
    std::string names;
    // The names are for the log only; the link gets key(). With DP-1 and HDMI-1 held and none
    // chosen, the log says "DP-1, HDMI-1".
    for (const keeper_client::OutputState &output : link_->view().outputs())
        if (output.held && (!chosen_ || output.name == *chosen_))
            names += (names.empty() ? "" : ", ") + output.name;
    qInfo("gammatune: setting the gamma of %s to red %.3f, green %.3f, blue %.3f through the "
          "keeper",
          names.c_str(), double(gamma.red), double(gamma.green), double(gamma.blue));
    link_->set(key(), gamma);
}

void WaylandControls::moved(GammaSlider *slider, gamma_control::GammaTarget target) {
    if (!settable())
        return;
    send();
    // No `before` is given, so Undo returns to the history's own current step. While the slider is
    // held down, the change may continue the step before it. The ramp stays empty, as only plain
    // gamma values are sent here.
    histories_.changedOutput(key(), {channels(), readSlider(controller_.gamma), {}},
                             slider && slider->isSliderDown());
    updateControls();
    say(StatusText::afterMove({std::nullopt, chosen_.value_or(std::string()), false}, target,
                              readSlider(slider)));
}

void WaylandControls::step(bool back) {
    if (!settable())
        return;
    const std::optional<OutputStep> to =
        back ? histories_.undoOutput(key()) : histories_.redoOutput(key());
    if (!to)
        return;
    // The sliders come first, because send() takes its values from the controller's channels and
    // not from the step.
    controller_.showOnSliders(to->shown, to->combined);
    send();
    updateControls();
    say(StatusText::afterStep({std::nullopt, chosen_.value_or(std::string()), false}, to->shown,
                              back));
}

// The sliders show what the target shows now: the chosen output's gamma, or the first held
// output's for all displays; Undo goes on from there.
void WaylandControls::showTarget() {
    const keeper_client::OutputState *output = chosenOutput();
    // Neutral 1.0 on each channel where the target is missing or not held.
    const gamma_values::GammaTriple shown =
        output && output->held ? output->gamma : gamma_values::GammaTriple{1.0f, 1.0f, 1.0f};
    controller_.showOnSliders(shown);
    // The combined slider is read back only after showOnSliders() has set it, so the history
    // begins with what the window shows.
    histories_.chosen(key(), {shown, readSlider(controller_.gamma), {}});
}

// The chooser lists every output the keeper told of, by name, once there are two.
void WaylandControls::offer() {
    const std::vector<keeper_client::OutputState> &outputs = link_->view().outputs();
    // With fewer than two outputs the list stays empty and the index 0.
    const bool shown = outputs.size() >= 2;
    QStringList choices;
    int current = 0;
    for (std::size_t i = 0; i < outputs.size() && shown; ++i) {
        choices << QString::fromStdString(outputs[i].name);
        // Index 0 means all displays, so an output's place is one further on: the second of two
        // outputs is choice 2. chooseDisplay() takes the one off again.
        if (chosen_ && outputs[i].name == *chosen_)
            current = int(i) + 1;
    }
    controller_.showChoices(choices, current);
}

void WaylandControls::chooseDisplay() {
    const int index = chosenIndex(controller_.display);
    const std::vector<keeper_client::OutputState> &outputs = link_->view().outputs();
    // A missing chooser gives -1, which also means all displays, as does an index beyond the
    // present list.
    if (index <= 0 || std::size_t(index) > outputs.size())
        chosen_.reset();
    else
        chosen_ = outputs[std::size_t(index) - 1].name;
    // Comes before updateControls(), which asks login_ whether the entry applies.
    login_.lookFor(chosen_.value_or(std::string()));
    showTarget();
    updateControls();
    // Outputs that are not held are listed too and can be chosen; the message then tells why they
    // cannot be changed, and the sliders are off.
    const keeper_client::OutputState *output = chosenOutput();
    if (!chosen_)
        say(WaylandText::atReady(link_->view()));
    else if (output && output->held)
        say(WaylandText::chosen(*output));
    else if (output)
        say(WaylandText::cannotChange(*output));
}

// Save stays off: a Wayland session does not read the X server's configuration.
void WaylandControls::updateControls() {
    const bool canSet = settable();
    for (GammaSlider *slider :
         {controller_.gamma, controller_.rgamma, controller_.ggamma, controller_.bgamma})
        enableWidget(slider, canSet);
    for (QWidget *control : controller_.settingControls)
        enableWidget(control, canSet);
    enableAction(controller_.undoAction, canSet && histories_.canUndo(key()));
    enableAction(controller_.redoAction, canSet && histories_.canRedo(key()));
    enableButton(controller_.button, false);
    showText(controller_.saveLine, WaylandText::saveLine());
    setDescription(controller_.button, WaylandText::saveLine());
    // Applying needs held outputs to take values from, and is off for root. Taking the entry away
    // needs no keeper, so its button does not depend on canSet.
    enableButton(controller_.loginButton, canSet && !login_.user().root);
    enableButton(controller_.noLoginButton, login_.applies());
}

void WaylandControls::told(const keeper_link::KeeperLine &line) {
    const bool ready = link_->view().ready();
    // Before the view is ready, lines about a single output are passed over, since snapshotTaken()
    // reads the whole view. Errors are shown at any time. The generic last case takes the other
    // kinds of line; an exact match wins over it.
    std::visit(Cases{
                   [&](const keeper_link::Ready &) { snapshotTaken(); },
                   [&](const keeper_link::OutputFailed &failed) {
                       if (ready)
                           outputFailed(failed.name);
                   },
                   [&](const keeper_link::OutputGone &gone) {
                       if (ready)
                           outputGone(gone.name);
                   },
                   [&](const keeper_link::OutputHeld &held) {
                       // The keeper's answer to a move changes nothing the window shows; an
                       // output that comes, or can be changed again, does.
                       if (!ready || std::find(heldBefore_.begin(), heldBefore_.end(),
                                               held.name) != heldBefore_.end())
                           return;
                       // Later answers for this output are now ignored, until outputFailed() or
                       // outputGone() takes the name out again.
                       heldBefore_.push_back(held.name);
                       offer();
                       updateControls();
                   },
                   [&](const keeper_link::Error &error) { say(WaylandText::refused(error)); },
                   [](const auto &) {},
               },
               line);
}

void WaylandControls::snapshotTaken() {
    // A new snapshot means the keeper is there again, so its next end is worth telling.
    endTold_ = false;
    heldBefore_.clear();
    for (const keeper_client::OutputState &output : link_->view().outputs()) {
        if (output.held)
            heldBefore_.push_back(output.name);
        else
            qInfo("gammatune: %s cannot be changed: the keeper says %s", output.name.c_str(),
                  output.failure == keeper_link::Failure::NoGamma ? "it has no gamma table"
                  : output.failure == keeper_link::Failure::Taken ? "another program holds it"
                                                                  : "the compositor took it back");
    }
    if (link_->view().managerMissing())
        qInfo("gammatune: the compositor offers no gamma control");
    // Dropped before the calls below, which all depend on the target: a choice that is gone falls
    // back to all displays.
    if (chosen_ && !link_->view().find(*chosen_))
        chosen_.reset();
    offer();
    showTarget();
    updateControls();
    say(WaylandText::atReady(link_->view()));
}

void WaylandControls::outputFailed(const std::string &name) {
    // Forgotten here so that a later OutputHeld counts as news and turns the controls on again.
    // The choice itself stays.
    std::erase(heldBefore_, name);
    offer();
    updateControls();
    if (const keeper_client::OutputState *output = link_->view().find(name))
        say(WaylandText::cannotChange(*output));
}

void WaylandControls::outputGone(const std::string &name) {
    std::erase(heldBefore_, name);
    // Noted before chosen_ is reset, as the message at the end depends on it.
    const bool wasChosen = chosen_ && *chosen_ == name;
    // With fewer than two outputs offer() lists no choices, so a choice kept here could no longer
    // be changed by the user.
    if (wasChosen || link_->view().outputs().size() < 2)
        chosen_.reset();
    offer();
    showTarget();
    updateControls();
    // showTarget() has run by now, so the values named are those of the new target.
    if (wasChosen)
        say(StatusText::outputGone(name, channels()));
}

void WaylandControls::linkChanged() {
    switch (link_->state()) {
    case KeeperLink::State::Connected:
    case KeeperLink::State::Waiting:
        updateControls();
        // A launch that has ended is told of even though the link's state is not Unreachable.
        if (link_->launchEnded())
            say(WaylandText::unreachable(*link_));
        return;
    case KeeperLink::State::Unreachable:
        updateControls();
        say(WaylandText::unreachable(*link_));
        return;
    case KeeperLink::State::Ended:
        updateControls();
        // Told once until the next snapshot, however often the link reports its end. The message
        // uses heldBefore_, which is therefore cleared only afterwards.
        if (!endTold_)
            say(WaylandText::ended(heldBefore_));
        endTold_ = true;
        heldBefore_.clear();
        return;
    }
}

void WaylandControls::applyAtLogin() {
    if (!settable())
        return;
    ScreenLayers layers;
    std::vector<std::string> names;
    // Every held output goes in with its own gamma from the view, even when one is chosen: with
    // DP-1 at 1.2 and HDMI-1 at 0.9, both are passed on. The choice is handed over separately.
    for (const keeper_client::OutputState &output : link_->view().outputs())
        if (output.held) {
            layers.outputs[output.name].gamma = output.gamma;
            names.push_back(output.name);
        }
    say(login_.apply(layers, names, channels(), chosen_.value_or(std::string()),
                     {1.0f, 1.0f, 1.0f}));
    updateControls();
}

// Has no settable() check, unlike applyAtLogin(), so it also works while the keeper is away.
void WaylandControls::dontApplyAtLogin() {
    say(login_.dontApply(channels(), chosen_.value_or(std::string()), {1.0f, 1.0f, 1.0f}));
    updateControls();
}

} // namespace shell
