// SPDX-License-Identifier: MIT
#include "LoadedInterface.h"

#include <QLabel>
#include <QString>

LoadedInterface::LoadedInterface(config::ConfigPaths paths) : controller(std::move(paths)) {
    ui.setupUi(&window);
    connectValueLabels();
    connectOutlets();
    connectActions();
    window.adjustSize();
    controller.awakeFromNib();
}

void LoadedInterface::connectOutlets() {
    controller.gamma = ui.gamma;
    controller.rgamma = ui.rgamma;
    controller.ggamma = ui.ggamma;
    controller.bgamma = ui.bgamma;
    controller.window = &window;
    controller.button = ui.button;
}

void LoadedInterface::connectActions() {
    AppController *target = &controller;
    const auto dispatch = [target](GammaSlider *slider, void (AppController::*action)(QObject *)) {
        QObject::connect(slider, &GammaSlider::edited, target,
                         [target, slider, action] { (target->*action)(slider); });
    };
    dispatch(ui.gamma, &AppController::run);
    dispatch(ui.rgamma, &AppController::runr);
    dispatch(ui.ggamma, &AppController::rung);
    dispatch(ui.bgamma, &AppController::runb);
    QPushButton *button = ui.button;
    QObject::connect(button, &QPushButton::clicked, target,
                     [target, button] { target->save(button); });
}

void LoadedInterface::connectValueLabels() {
    const auto show = [](GammaSlider *slider, QLabel *label) {
        QObject::connect(slider, &GammaSlider::gammaChanged, label, [label](float value) {
            label->setText(QString::number(double(value), 'f', 3));
        });
    };
    show(ui.gamma, ui.gammaValue);
    show(ui.rgamma, ui.rgammaValue);
    show(ui.ggamma, ui.ggammaValue);
    show(ui.bgamma, ui.bgammaValue);
}
