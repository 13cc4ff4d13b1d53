// SPDX-License-Identifier: MIT
#pragma once

#include "config_save/ConfigPaths.h"
#include "config_save/ServerFiles.h"
#include "config_save/ServerLog.h"
#include "config_save/ServerSave.h"
#include "gamma_control/GammaCommand.h"
#include "gamma_control/GammaQuery.h"
#include "gamma_values/GammaTriple.h"
#include "login_entry/LoginEntry.h"
#include "output_gamma/OutputGamma.h"
#include "output_gamma/Outputs.h"
#include "safe_file/RegularFile.h"
#include "save_client/PrivilegedSave.h"

#include "GammaHistory.h"
#include "ScreenLayers.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QAction;
class QComboBox;
class QLabel;
class QProcess;
class QWidget;

namespace shell {

class GammaSlider;

// The program's one controller. The window's loader creates it, points its outlets at the
// window's controls, connects the controls to its actions and calls awakeFromNib once.
// After that the sliders show the gamma on the screen of what they set, all displays or the
// output chosen: the screen-wide gamma of xgamma times the monitor's own ramp. Every change
// leaves the screen at what the sliders show, and the status line tells what it did.
class AppController : public QObject {
    Q_OBJECT
public:
    // The configuration paths are those of the X server, the user the one running the program,
    // and the privileged save the installed helper run by pkexec, unless a test gives others.
    explicit AppController(config_save::ConfigPlaces places = config_save::systemConfigPlaces(),
                           login_entry::UserContext user = login_entry::currentUser(),
                           save_client::PrivilegedSaver saver = save_client::installedSaver(),
                           QObject *parent = nullptr);
    // A configuration kept in a folder of its own (see placesBeside).
    explicit AppController(const config_save::ConfigPaths &paths,
                           login_entry::UserContext user = login_entry::currentUser(),
                           save_client::PrivilegedSaver saver = save_client::installedSaver(),
                           QObject *parent = nullptr);

    // Outlets: non-owning, null until the loader connects them.
    GammaSlider *gamma = nullptr;
    GammaSlider *rgamma = nullptr;
    GammaSlider *ggamma = nullptr;
    GammaSlider *bgamma = nullptr;
    QWidget *window = nullptr;
    QAbstractButton *button = nullptr;
    QLabel *status = nullptr;
    QAbstractButton *loginButton = nullptr;
    QAbstractButton *noLoginButton = nullptr;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    QComboBox *display = nullptr;  // the display chooser
    QWidget *displayRow = nullptr; // the chooser with its label, shown while two outputs are on
    // Makes the display chooser and points the two outlets above at it, the first time two
    // outputs are on; they stay null until then.
    std::function<void()> makeDisplayChooser;

    // Shows the display's current gamma on the sliders, enables Save when that gamma could be
    // read and the server configuration can be read, centres the window, and says on the
    // status line what it found.
    void awakeFromNib();

    // The query of the current gamma, started before the window was built; awakeFromNib then
    // reads its reply instead of starting one.
    void useStartedQuery(gamma_control::PendingQuery query) { startedQuery_ = std::move(query); }

    // The display's outputs, which the display chooser offers while two or more are on; given
    // before awakeFromNib. Without them the window sets all displays through xgamma alone.
    void useOutputs(std::unique_ptr<output_gamma::Outputs> outputs) {
        outputs_ = std::move(outputs);
    }

public slots:
    // Slider actions: apply the slider's value at once, to all displays through xgamma, or to the
    // chosen output alone. The sender is ignored.
    void run(QObject *sender);
    void runr(QObject *sender);
    void rung(QObject *sender);
    void runb(QObject *sender);
    // Save action: writes the channel sliders' gamma into the server configuration, for the
    // screen or for the chosen output. Run as root it saves at once; run by another user it asks
    // for an administrator's password through pkexec and saves when the helper it runs has, the
    // window answering meanwhile.
    void save(QObject *sender);
    // Login actions: keep the channel sliders' gamma for the user's login, or stop doing so,
    // for the chosen output or all displays; what the entry keeps for the others stays.
    void applyAtLogin(QObject *sender);
    void dontApplyAtLogin(QObject *sender);
    // Display chooser action: from now on the sliders show and set the chosen output alone, or
    // all displays again, and Save and the login entry are for it.
    void chooseDisplay(QObject *sender);
    // The outputs that are on changed: a monitor was plugged in or out, turned on or off.
    void outputsChanged();
    // Undo and Redo: back to the gamma before the last change of what the sliders set (all
    // displays, or the output chosen), or on to the one undone, applied as a move is.
    void undo(QObject *sender);
    void redo(QObject *sender);
    // A drag of a slider ended: its moves were one change.
    void dragEnded();

    // Whether a save through pkexec is still waiting for its end.
    bool savePending() const { return pendingSave_ != nullptr; }

private:
    void applyFromSlider(GammaSlider *slider, gamma_control::GammaTarget target);
    void updateHistoryActions();
    void applyOutputStep(gamma_values::GammaTriple to, bool undone);
    void applyLayersStep(const ScreenLayers &to, bool undone);
    gamma_control::AppliedGamma applyToAllDisplays(gamma_values::GammaTriple from,
                                                   gamma_values::GammaTriple to);
    void setScreenChannel(gamma_control::GammaTarget target, float value);
    void evenOutputs();
    void giveRamp(const output_gamma::OutputInfo &output, const OwnRamp &ramp);
    void applyToOutput(gamma_control::GammaTarget target, float value);
    void sendToOutput();
    void outputSetsAnswered();
    gamma_values::GammaTriple channels() const;
    void showOnSliders(gamma_values::GammaTriple values);
    struct SaveChoice {
        std::vector<config_save::GammaFor> gammas;
        std::optional<config_save::SavePlan> plan; // of the gammas, where one was made
    };
    SaveChoice chooseSave(bool withPlan) const;
    std::optional<config_save::SavePlan> planForStatus() const;
    std::optional<config_save::ServerLog> runningServerLog() const;
    static std::vector<config_save::SaveOutcome>
    toldOf(const std::vector<config_save::SaveOutcome> &outcomes,
           const std::vector<config_save::GammaFor> &gammas);
    void showSaved(const std::vector<config_save::SaveOutcome> &outcomes,
                   const std::vector<config_save::GammaFor> &gammas, bool asRoot);
    void report(const std::vector<config_save::SaveOutcome> &outcomes,
                const std::vector<config_save::GammaFor> &gammas) const;
    void saveHere();
    void saveThroughPkexec();
    void privilegedSaveEnded(const save_client::PrivilegedResult &result);
    bool keepable() const;
    bool saveAllowed() const;
    bool loginAllowed() const;
    std::string chosenName() const { return chosen_ ? chosen_->name : std::string(); }
    void updateLoginButtons();
    void updateKeepButtons();
    std::vector<output_gamma::OutputInfo> outputsOn() const;
    std::vector<std::string> namesOn() const;
    void readOwnRamps(const std::vector<output_gamma::OutputInfo> &on);
    OwnRamp readOwnRamp(const output_gamma::OutputInfo &output) const;
    gamma_values::GammaTriple allDisplaysShown() const;
    std::vector<OutputShown> differing() const;
    void offer(const std::vector<output_gamma::OutputInfo> &outputs);
    void chooseOutput(const output_gamma::OutputInfo &output);
    void backToAllDisplays();
    void followAwaitedOutput(const std::vector<output_gamma::OutputInfo> &on);

    config_save::ConfigPlaces places_;
    config_save::ConfigPaths paths_; // XF86Config-4's
    // How a save reaches the server, as found at start and at each save.
    config_save::SaveRoute route_ = config_save::SaveRoute::XF86Config4;
    // What the running server's log says it read, where its log is found.
    std::optional<config_save::ServerLog> serverLog_;
    login_entry::UserContext user_;
    save_client::PrivilegedSaver saver_;
    QProcess *pendingSave_ = nullptr;
    std::vector<config_save::GammaFor> pendingGammas_; // what a pending save keeps
    config_save::ConfigPaths pendingPaths_;            // the file a pending save names first
    std::optional<gamma_control::PendingQuery> startedQuery_;
    // Told once at start: a display does not turn into XWayland or out of it.
    bool onXWayland_ = false;
    bool gammaRead_ = false; // xgamma reported the gamma of all displays at start
    safe_file::OpenedFile::Problem configProblem_ = safe_file::OpenedFile::Problem::None;
    int configError_ = 0;
    // The display's gamma in its layers: xgamma's as read at start and set since, and the own
    // ramp of each output that is on, as read and set since.
    ScreenLayers layers_;
    // Undo's steps for all displays, the layers after each, from those at start.
    std::optional<History<ScreenLayers>> allHistory_;

    std::unique_ptr<output_gamma::Outputs> outputs_;
    std::vector<output_gamma::OutputInfo> offered_; // the chooser's outputs, after "All displays"
    std::optional<output_gamma::OutputInfo> chosen_;
    bool chosenPlain_ = false; // the chosen output's ramp is a plain gamma, which a save can keep
    // Undo's steps for each output chosen, by its name: what its monitor showed after each.
    std::map<std::string, GammaHistory> histories_;
    // The output the status line last said went off (empty: that one display was left), until
    // it or a second display is on again.
    std::optional<std::string> awaitedOutput_;
    output_gamma::RampMaker ramps_;
    bool awaitingServer_ = false; // moves were sent to an output and not answered yet
    // How often the event loop looks again for the server's answer to them, in ms.
    static constexpr int kServerAnswerPoll = 5;
};

} // namespace shell
