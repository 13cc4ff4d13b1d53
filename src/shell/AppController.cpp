// SPDX-License-Identifier: MIT
#include "AppController.h"

#include "GammaSlider.h"
#include "StatusText.h"
#include "Toolkit.h"
#include "config_save/SaveGamma.h"
#include "gamma/GammaCommand.h"
#include "gamma/GammaQuery.h"
#include "save_client/SaveReport.h"

#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <utility>

using gammactl::GammaTarget;
using toolkit::readSlider;
using toolkit::setSlider;

AppController::AppController(config::ConfigPaths paths, config::UserContext user,
                             config::PrivilegedSaver saver, QObject *parent)
    : QObject(parent), paths_(std::move(paths)), user_(std::move(user)), saver_(std::move(saver)) {}

void AppController::awakeFromNib() {
    StartFacts facts;
    facts.query = startedQuery_ ? startedQuery_->finish() : gammactl::queryCurrentGamma();
    startedQuery_.reset();
    onXWayland_ = toolkit::onXWayland();
    facts.onXWayland = onXWayland_;
    facts.configProblem = config::regularFileProblem(paths_.config, &facts.configError, true);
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
    if (pendingSave_)
        return;
    const gammactl::GammaTriple values = channels();
    if (!user_.root && config::available(saver_))
        saveThroughPkexec(values);
    else
        saveHere(values);
}

void AppController::saveHere(gammactl::GammaTriple values) {
    const config::SaveOutcome outcome = config::saveGamma(paths_, values);
    config::reportSave(outcome, paths_.config);
    const bool serverReadsIt = outcome.saved() && config::serverReadsConfig(paths_);
    toolkit::showStatus(status,
                        StatusText::afterSave(outcome, values, paths_, serverReadsIt, user_.root));
}

void AppController::saveThroughPkexec(gammactl::GammaTriple values) {
    pendingValues_ = values;
    pendingSave_ = new QProcess(this);
    pendingSave_->setProgram(QString::fromStdString(saver_.pkexec));
    QStringList arguments;
    for (const std::string &argument : config::privilegedSaveArguments(saver_, values))
        arguments << QString::fromStdString(argument);
    pendingSave_->setArguments(arguments);
    pendingSave_->setStandardInputFile(QProcess::nullDevice());
    QProcess *process = pendingSave_;
    connect(process, &QProcess::finished, this,
            [this, process](int code, QProcess::ExitStatus how) {
                privilegedSaveEnded(
                    config::readPrivilegedResult(how == QProcess::NormalExit ? code : -1,
                                                 process->readAllStandardOutput().toStdString(),
                                                 process->readAllStandardError().toStdString()));
            });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        config::PrivilegedResult result;
        result.kind = config::PrivilegedResult::Kind::PkexecFailed;
        result.message = process->errorString().toStdString();
        privilegedSaveEnded(result);
    });
    // Save stays off until the helper has ended; the window answers meanwhile.
    toolkit::enableButton(button, false);
    toolkit::showStatus(status, StatusText::waitingForAuthorisation(values, paths_));
    process->start();
}

void AppController::privilegedSaveEnded(const config::PrivilegedResult &result) {
    if (result.kind == config::PrivilegedResult::Kind::Finished) {
        config::reportSave(result.outcome, paths_.config);
    } else {
        std::puts(config::problemMessage(paths_.config).c_str());
        std::fflush(stdout);
        qWarning("%s", config::describe(result).c_str());
    }
    const bool serverReadsIt = result.wrote() && config::serverReadsConfig(paths_);
    toolkit::showStatus(
        status, StatusText::afterPrivilegedSave(result, pendingValues_, paths_, serverReadsIt));
    pendingSave_->deleteLater();
    pendingSave_ = nullptr;
    toolkit::enableButton(button);
}

void AppController::applyAtLogin(QObject *) {
    if (onXWayland_) {
        toolkit::showStatus(status, StatusText::loginRefusedOnWayland());
        return;
    }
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
