// SPDX-License-Identifier: MIT
#include "LoadedInterface.h"

#include "Toolkit.h"

#include <QKeySequence>
#include <QShortcut>

namespace {
using Action = void (AppController::*)(QObject *);
} // namespace

LoadedInterface::LoadedInterface(config::ConfigPaths paths, config::UserContext user,
                                 std::optional<gammactl::PendingQuery> startedQuery,
                                 config::PrivilegedSaver saver)
    : controller(std::move(paths), std::move(user), std::move(saver)) {
    if (startedQuery)
        controller.useStartedQuery(std::move(*startedQuery));
    ui.setupUi(&window);
    connectFields();
    connectOutlets();
    connectActions();
    connectReset();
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
    controller.status = ui.status;
    controller.noLoginButton = ui.noLoginButton;
}

void LoadedInterface::connectActions() {
    AppController *target = &controller;
    const auto dispatch = [target](GammaSlider *slider, Action action) {
        QObject::connect(slider, &GammaSlider::edited, target,
                         [target, slider, action] { (target->*action)(slider); });
    };
    dispatch(ui.gamma, &AppController::run);
    dispatch(ui.rgamma, &AppController::runr);
    dispatch(ui.ggamma, &AppController::rung);
    dispatch(ui.bgamma, &AppController::runb);
    const auto press = [target](QPushButton *button, Action action) {
        QObject::connect(button, &QPushButton::clicked, target,
                         [target, button, action] { (target->*action)(button); });
    };
    press(ui.button, &AppController::save);
    press(ui.loginButton, &AppController::applyAtLogin);
    press(ui.noLoginButton, &AppController::dontApplyAtLogin);
}

// Each field shows its slider's value; a value the user types there moves the slider and is
// applied by the slider's own action, as a move of the slider is.
void LoadedInterface::connectFields() {
    AppController *target = &controller;
    const auto pair = [target](GammaSlider *slider, GammaField *field, Action action) {
        field->showGamma(slider->gammaValue());
        QObject::connect(slider, &GammaSlider::gammaChanged, field, &GammaField::showGamma);
        QObject::connect(field, &GammaField::edited, target,
                         [target, slider, field, action](float value) {
                             slider->setGammaValue(value);
                             (target->*action)(field);
                         });
    };
    pair(ui.gamma, ui.gammaField, &AppController::run);
    pair(ui.rgamma, ui.rgammaField, &AppController::runr);
    pair(ui.ggamma, ui.ggammaField, &AppController::rung);
    pair(ui.bgamma, ui.bgammaField, &AppController::runb);
}

// Reset puts the combined slider at the neutral gamma and applies it as the slider's own move
// does, which also moves the channel sliders. Ctrl+0 does the same from anywhere in the window,
// so a user who dragged the screen dark or white can recover without reading anything.
void LoadedInterface::connectReset() {
    AppController *target = &controller;
    GammaSlider *combined = ui.gamma;
    const auto reset = [target, combined](QObject *sender) {
        toolkit::setSlider(combined, 1.0f);
        target->run(sender);
    };
    QPushButton *button = ui.reset;
    QObject::connect(button, &QPushButton::clicked, target, [reset, button] { reset(button); });
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, target,
                     [reset, shortcut] { reset(shortcut); });
}
