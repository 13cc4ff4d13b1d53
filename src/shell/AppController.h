// SPDX-License-Identifier: MIT
#pragma once

#include "DisplayLayers.h"
#include "LoginKeeping.h"
#include "SaveCoverage.h"
#include "SaveLine.h"
#include "SaveState.h"
#include "StatusMessage.h"
#include "UndoHistories.h"
#include "WaylandControls.h"

#include "config_save/ConfigPaths.h"
#include "gamma_control/GammaCommand.h"
#include "gamma_control/GammaQuery.h"
#include "gamma_values/GammaTriple.h"
#include "login_entry/LoginEntry.h"
#include "output_gamma/Outputs.h"
#include "save_client/PrivilegedSave.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QAction;
class QComboBox;
class QEvent;
class QSocketNotifier;
class QLabel;
class QWidget;

namespace shell {

class GammaSlider;

// The program's one controller. The window's loader creates it, points its outlets at the
// window's controls, connects the controls to its actions and calls awakeFromNib once.
// After that the sliders show the gamma on the screen of what they set, all displays or the
// output chosen: the screen-wide gamma of xgamma times the monitor's own ramp. Every change
// leaves the screen at what the sliders show; the status line tells what it did, and the line
// beside Save where Save writes and whether it can. What the display's layers are, what a save
// covers and what Undo goes back to are the plain classes it uses (DisplayLayers, SaveCoverage,
// UndoHistories); the save's own state and the login entry are classes of their own (SaveState,
// LoginKeeping); the controller brings them and the window together.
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
    QAbstractButton *details = nullptr; // shows the status line's whole text
    QLabel *saveLine = nullptr;         // beside Save: where it writes, and whether it can
    QAbstractButton *loginButton = nullptr;
    QAbstractButton *noLoginButton = nullptr;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    // The fields and Reset, which set the gamma as the sliders do.
    std::vector<QWidget *> settingControls;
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
        display_.useOutputs(std::move(outputs));
    }

    // On a Wayland session, the keeper that holds the gamma there, given before awakeFromNib:
    // from then on the actions go through it (WaylandControls), and not to xgamma or RandR.
    void useKeeper(std::unique_ptr<KeeperLink> link) {
        wayland_ = std::make_unique<WaylandControls>(*this, login_, std::move(link));
    }
    const WaylandControls *wayland() const { return wayland_.get(); }

    // The sliders, for X11 and Wayland alike: what the channel sliders show; showing `values`
    // (the combined slider at their mean, unless `combined` is given); a text on the status line.
    gamma_values::GammaTriple channels() const;
    void showOnSliders(gamma_values::GammaTriple values, std::optional<float> combined = {});
    void say(const StatusMessage &message);
    // The display chooser: All displays, then `outputs` (none: the chooser is hidden), with the
    // `current` entry chosen (0: All displays); it is made the first time it has outputs.
    void showChoices(const QStringList &outputs, int current);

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
    // The user is about to act (the window was activated, a slider pressed, focused or about
    // to step): both layers are read again, so that the sliders show the screen first.
    void readBeforeUse();

    // Whether a save through pkexec is still waiting for its end.
    bool savePending() const { return saves_.pending(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The moves.
    void applyFromSlider(GammaSlider *slider, gamma_control::GammaTarget target);
    void setScreenChannel(gamma_control::GammaTarget target, float value);
    void sendToOutput();
    void rampsSent();
    void outputSetsAnswered();
    void waitForServer(bool waiting);
    gamma_control::AppliedGamma applyToAllDisplays(gamma_values::GammaTriple from,
                                                   gamma_values::GammaTriple to);
    bool followOthers(std::optional<gamma_control::GammaTarget> moved, bool readAlready = false);
    bool readElsewhere();
    gamma_values::GammaTriple followed();
    StatusMessage noting(bool elsewhere, const StatusMessage &message) const;
    OutputStep outputStep(gamma_values::GammaTriple shown) const;
    void takeStep(bool back);
    void applyOutputStep(const OutputStep &to, bool undone, bool elsewhere);
    void applyLayersStep(const AllDisplaysStep &to, bool undone, bool elsewhere);

    // The save.
    ShownGamma shownGamma() const;
    gamma_values::GammaTriple screenAtStart() const;
    void planTarget();
    void saveEnded(const StatusMessage &told);

    // What the controls allow, and the line beside Save.
    bool settable() const;
    NotKeepable whyNotKeepable() const;
    bool saveAllowed() const;
    bool loginAllowed() const;
    bool needsRoot() const;
    bool asksForPassword() const;
    void updateControls(bool atStart = false);
    void lookAtLoginEntry();
    void updateLoginButtons();
    void updateHistoryActions();

    // The outputs.
    std::string chosenName() const { return chosen_ ? chosen_->name : std::string(); }
    void offer(const std::vector<output_gamma::OutputInfo> &outputs);
    void chooseOutput(const output_gamma::OutputInfo &output);
    void backToAllDisplays();
    void followAwaitedOutput(const std::vector<output_gamma::OutputInfo> &on);

    SaveState saves_;
    LoginKeeping login_;
    std::optional<gamma_control::PendingQuery> startedQuery_;
    gamma_control::QueryOutcome query_; // what xgamma said at start
    // Told once at start: a display does not turn into XWayland or out of it.
    bool onXWayland_ = false;
    DisplayLayers display_;
    UndoHistories histories_;

    std::vector<output_gamma::OutputInfo> offered_; // the chooser's outputs, after "All displays"
    std::optional<output_gamma::OutputInfo> chosen_;
    bool chosenPlain_ = false; // the chosen output's ramp is a plain gamma, which a save can keep
    // The output the status line last said went off (empty: that one display was left), until
    // it or a second display is on again.
    std::optional<std::string> awaitedOutput_;
    // Another program's change was found, and not yet told with a change the window made.
    bool untold_ = false;
    bool awaitingServer_ = false;              // ramps were sent to outputs and not answered yet
    QSocketNotifier *answers_ = nullptr;       // the server's answers to them, while they are due
    std::unique_ptr<WaylandControls> wayland_; // on a Wayland session
};

} // namespace shell
