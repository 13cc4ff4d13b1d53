// SPDX-License-Identifier: MIT
#pragma once

#include "config_save/ConfigPaths.h"
#include "login_entry/LoginEntry.h"
#include "save_client/PrivilegedSave.h"
#include "gamma/GammaCommand.h"
#include "gamma/GammaQuery.h"
#include "gamma_values/GammaTriple.h"

#include <QObject>

#include <optional>

class GammaSlider;
class QAbstractButton;
class QLabel;
class QProcess;
class QWidget;

// The program's one controller. The window's loader creates it, points its outlets at the
// window's controls, connects the controls to its actions and calls awakeFromNib once.
// After that the sliders are the only record of the gamma, and the status line tells what the
// last action did.
class AppController : public QObject {
    Q_OBJECT
public:
    // The configuration paths are those of the X server, the user the one running the program,
    // and the privileged save the installed helper run by pkexec, unless a test gives others.
    explicit AppController(config::ConfigPaths paths = config::systemConfigPaths(),
                           config::UserContext user = config::currentUser(),
                           config::PrivilegedSaver saver = config::installedSaver(),
                           QObject *parent = nullptr);

    // Outlets: non-owning, null until the loader connects them.
    GammaSlider *gamma = nullptr;
    GammaSlider *rgamma = nullptr;
    GammaSlider *ggamma = nullptr;
    GammaSlider *bgamma = nullptr;
    QWidget *window = nullptr;
    QAbstractButton *button = nullptr;
    QLabel *status = nullptr;
    QAbstractButton *noLoginButton = nullptr;

    // Shows the display's current gamma on the sliders, enables Save when that gamma could be
    // read and the server configuration can be read, centres the window, and says on the
    // status line what it found.
    void awakeFromNib();

    // The query of the current gamma, started before the window was built; awakeFromNib then
    // reads its reply instead of starting one.
    void useStartedQuery(gammactl::PendingQuery query) { startedQuery_ = std::move(query); }

public slots:
    // Slider actions: apply the slider's value to the display at once. The sender is ignored.
    void run(QObject *sender);
    void runr(QObject *sender);
    void rung(QObject *sender);
    void runb(QObject *sender);
    // Save action: writes the channel sliders' gamma into the server configuration. Run as
    // root it saves at once; run by another user it asks for an administrator's password
    // through pkexec and saves when the helper it runs has, the window answering meanwhile.
    void save(QObject *sender);
    // Login actions: keep the channel sliders' gamma for the user's login, or stop doing so.
    void applyAtLogin(QObject *sender);
    void dontApplyAtLogin(QObject *sender);

    // Whether a save through pkexec is still waiting for its end.
    bool savePending() const { return pendingSave_ != nullptr; }

private:
    void applyFromSlider(GammaSlider *slider, gammactl::GammaTarget target);
    gammactl::GammaTriple channels() const;
    void saveHere(gammactl::GammaTriple values);
    void saveThroughPkexec(gammactl::GammaTriple values);
    void privilegedSaveEnded(const config::PrivilegedResult &result);

    config::ConfigPaths paths_;
    config::UserContext user_;
    config::PrivilegedSaver saver_;
    QProcess *pendingSave_ = nullptr;
    gammactl::GammaTriple pendingValues_{};
    std::optional<gammactl::PendingQuery> startedQuery_;
    // Told once at start: a display does not turn into XWayland or out of it.
    bool onXWayland_ = false;
};
