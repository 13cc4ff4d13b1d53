// SPDX-License-Identifier: MIT
#include "AppController.h"

#include "GammaSlider.h"
#include "Toolkit.h"
#include "config/SaveGamma.h"
#include "gamma/GammaCommand.h"
#include "gamma/GammaQuery.h"

#include <utility>

using toolkit::readSlider;
using toolkit::setSlider;

AppController::AppController(config::ConfigPaths paths, QObject *parent)
    : QObject(parent), paths_(std::move(paths)) {}

void AppController::awakeFromNib() {
    const gammactl::GammaTriple current = gammactl::queryCurrentGamma();
    if (config::canReadConfig(paths_.config))
        toolkit::enableButton(button);
    setSlider(gamma, gammactl::combinedGamma(current));
    setSlider(rgamma, current.red);
    setSlider(ggamma, current.green);
    setSlider(bgamma, current.blue);
    toolkit::centreWindow(window);
}

void AppController::run(QObject *) {
    const float value = readSlider(gamma);
    setSlider(rgamma, value);
    setSlider(ggamma, value);
    setSlider(bgamma, value);
    gammactl::applyGamma(gammactl::GammaTarget::Combined, value);
}

void AppController::runr(QObject *) {
    gammactl::applyGamma(gammactl::GammaTarget::Red, readSlider(rgamma));
}

void AppController::rung(QObject *) {
    gammactl::applyGamma(gammactl::GammaTarget::Green, readSlider(ggamma));
}

void AppController::runb(QObject *) {
    gammactl::applyGamma(gammactl::GammaTarget::Blue, readSlider(bgamma));
}

void AppController::save(QObject *) {
    const gammactl::GammaTriple channels{readSlider(rgamma), readSlider(ggamma),
                                         readSlider(bgamma)};
    config::saveGamma(paths_, channels);
}
