// SPDX-License-Identifier: MIT
#include "AppController.h"

#include "GammaSlider.h"
#include "StatusText.h"
#include "Toolkit.h"
#include "config/SaveGamma.h"
#include "config/SaveReport.h"
#include "gamma/GammaCommand.h"
#include "gamma/GammaQuery.h"

#include <utility>

using gammactl::GammaTarget;
using toolkit::readSlider;
using toolkit::setSlider;

AppController::AppController(config::ConfigPaths paths, config::UserContext user, QObject *parent)
    : QObject(parent), paths_(std::move(paths)), user_(std::move(user)) {}

void AppController::awakeFromNib() {
    StartFacts facts;
    facts.query = startedQuery_ ? startedQuery_->finish() : gammactl::queryCurrentGamma();
    startedQuery_.reset();
    onXWayland_ = toolkit::onXWayland();
    facts.onXWayland = onXWayland_;
    facts.configProblem = config::regularFileProblem(paths_.config, &facts.configError);
    // Save stays off where the gamma shown is not the display's: saving it would replace a
    // stored gamma with the neutral one.
    if (facts.query.read() && !facts.onXWayland &&
        facts.configProblem == config::OpenedFile::Problem::None)
        toolkit::enableButton(button);
    const gammactl::GammaTriple current = facts.query.gamma;
    setSlider(gamma, gammactl::combinedGamma(current));
    setSlider(rgamma, current.red);
    setSlider(ggamma, current.green);
    setSlider(bgamma, current.blue);
    facts.loginEntry = config::loginEntryState(user_);
    toolkit::enableButton(noLoginButton, facts.loginEntry == config::LoginEntryState::Present);
    // Before the centring, so that the window is centred with the status line's lines in it.
    toolkit::showStatus(status, StatusText::atStart(facts, paths_, user_));
    toolkit::centreWindow(window);
}

void AppController::applyFromSlider(GammaSlider *slider, GammaTarget target) {
    const float value = readSlider(slider);
    const gammactl::AppliedGamma applied = gammactl::applyGamma(target, value);
    toolkit::showStatus(status, StatusText::afterSetCommand(applied, target, value, onXWayland_));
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

gammactl::GammaTriple AppController::channels() const {
    return {readSlider(rgamma), readSlider(ggamma), readSlider(bgamma)};
}

void AppController::save(QObject *) {
    const gammactl::GammaTriple saved = channels();
    const config::SaveOutcome outcome = config::saveGamma(paths_, saved);
    config::reportSave(outcome, paths_.config);
    const bool serverReadsIt = outcome.saved() && config::serverReadsConfig(paths_);
    toolkit::showStatus(status,
                        StatusText::afterSave(outcome, saved, paths_, serverReadsIt, user_.root));
}

void AppController::applyAtLogin(QObject *) {
    const gammactl::GammaTriple kept = channels();
    const config::LoginOutcome outcome = config::writeLoginEntry(user_, kept);
    if (outcome.kind == config::LoginOutcome::Kind::Written)
        toolkit::enableButton(noLoginButton);
    toolkit::showStatus(status, StatusText::afterLoginChange(outcome, kept, user_));
}

void AppController::dontApplyAtLogin(QObject *) {
    const config::LoginOutcome outcome = config::removeLoginEntry(user_);
    if (outcome.kind == config::LoginOutcome::Kind::Removed)
        toolkit::enableButton(noLoginButton, false);
    toolkit::showStatus(status, StatusText::afterLoginChange(outcome, channels(), user_));
}
