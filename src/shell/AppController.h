// SPDX-License-Identifier: MIT
#pragma once

#include "config/ConfigPaths.h"

#include <QObject>

class GammaSlider;
class QAbstractButton;
class QWidget;

// The program's one controller. The window's loader creates it, points its outlets at the
// window's controls, connects the controls to its actions and calls awakeFromNib once.
// After that the sliders are the only record of the gamma; the controller keeps no state.
class AppController : public QObject {
    Q_OBJECT
public:
    // The configuration paths are those of the X server unless a test gives others.
    explicit AppController(config::ConfigPaths paths = config::systemConfigPaths(),
                           QObject *parent = nullptr);

    // Outlets: non-owning, null until the loader connects them.
    GammaSlider *gamma = nullptr;
    GammaSlider *rgamma = nullptr;
    GammaSlider *ggamma = nullptr;
    GammaSlider *bgamma = nullptr;
    QWidget *window = nullptr;
    QAbstractButton *button = nullptr;

    // Shows the display's current gamma on the sliders, enables Save when the server
    // configuration can be read, and centres the window.
    void awakeFromNib();

public slots:
    // Slider actions: apply the slider's value to the display at once. The sender is ignored.
    void run(QObject *sender);
    void runr(QObject *sender);
    void rung(QObject *sender);
    void runb(QObject *sender);
    // Save action: writes the channel sliders' gamma into the server configuration.
    void save(QObject *sender);

private:
    config::ConfigPaths paths_;
};
