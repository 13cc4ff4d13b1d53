// SPDX-License-Identifier: MIT
#pragma once

#include "KeeperLink.h"
#include "LoginKeeping.h"
#include "UndoHistories.h"

#include "gamma_control/GammaCommand.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>

namespace shell {

class AppController;
class GammaSlider;

// The window on a Wayland session: the gamma goes through the session's keeper, which holds
// each output's gamma control (the window never takes one of its own). The controller hands its
// actions here, and this brings the keeper's link (KeeperLink) and the window's outlets
// together: the sliders show and set the output chosen, or every output the keeper holds
// (All displays); an output the keeper cannot change has its controls off, with the reason on
// the status line; Save stays off, since the X server's configuration is not read here; Apply
// at login keeps the gamma in the same login entry as on X11.
class WaylandControls : public QObject {
    Q_OBJECT
public:
    WaylandControls(AppController &controller, LoginKeeping &login,
                    std::unique_ptr<KeeperLink> link);

    // At start: connects to the keeper, or starts it, and says so.
    void awake();
    // Whether the sliders can set what they are for now.
    bool settable() const;
    // The slider moved to `value` (for Combined, the channel sliders have followed it).
    void moved(GammaSlider *slider, gamma_control::GammaTarget target);
    void step(bool back);
    void dragEnded() { histories_.closeStep(key()); }
    void chooseDisplay();
    void applyAtLogin();
    void dontApplyAtLogin();

    const KeeperLink &link() const { return *link_; }

private:
    void told(const keeper_link::KeeperLine &line);
    void linkChanged();
    void snapshotTaken();
    void outputFailed(const std::string &name);
    void outputGone(const std::string &name);
    void send();
    void showTarget();
    void offer();
    void updateControls();
    void say(const StatusMessage &message);
    gamma_values::GammaTriple channels() const;
    // The history's key and the keeper's name for what the sliders set: the chosen output, or
    // every output.
    std::string key() const;
    const keeper_client::OutputState *chosenOutput() const;

    AppController &controller_;
    LoginKeeping &login_;
    std::unique_ptr<KeeperLink> link_;
    UndoHistories histories_;
    std::optional<std::string> chosen_;
    // The outputs the keeper held while it ran, which the compositor gives back their original
    // gamma when it ends.
    std::vector<std::string> heldBefore_;
    // The keeper's end was told, and no keeper has answered since: a connection to its socket
    // in the moment before it is gone ends too, and is not told again.
    bool endTold_ = false;
};

} // namespace shell
