// SPDX-License-Identifier: MIT
// The controller's side of the display chooser: which outputs it offers, what choosing one
// shows, a move on one output and the server's answer to it, and outputs that come and go.
#include "AppController.h"

#include "GammaSlider.h"
#include "StatusText.h"
#include "Toolkit.h"
#include "config_save/SaveArguments.h"

#include <QRect>
#include <QTimer>

#include <algorithm>

namespace shell {

using gamma_control::GammaTarget;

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
        ownGamma_ = outputsWithOwnGamma();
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
        StatusText::channels(kept->second.current()) != StatusText::channels(channels()))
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
std::vector<std::string> AppController::outputsWithOwnGamma() const {
    std::vector<std::string> own;
    for (const output_gamma::OutputInfo &output : outputsOn()) {
        const std::optional<output_gamma::OutputRamp> ramp = outputs_->ramp(output);
        if (!ramp || !output_gamma::readable(*ramp))
            continue;
        const output_gamma::RampReading reading = output_gamma::readRamp(*ramp);
        const gamma_values::GammaTriple neutral{
            gamma_values::kNeutralGamma, gamma_values::kNeutralGamma, gamma_values::kNeutralGamma};
        if (!reading.plain || StatusText::channels(reading.gamma) != StatusText::channels(neutral))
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
            ownGamma_ = outputsWithOwnGamma();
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
        ownGamma_ = outputsWithOwnGamma();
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
