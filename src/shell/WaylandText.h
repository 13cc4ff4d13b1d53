// SPDX-License-Identifier: MIT
#pragma once

#include "KeeperLink.h"
#include "StatusMessage.h"

#include "keeper_client/KeeperView.h"

#include <QCoreApplication>
#include <QString>

#include <string>
#include <vector>

namespace shell {

// What the window says on a Wayland session, where the keeper holds each output's gamma and the
// window changes it through the keeper; the texts of a move, a step and the login entry are
// StatusText's, as on X11.
class WaylandText {
    Q_DECLARE_TR_FUNCTIONS(WaylandText)
public:
    // Before the keeper's first snapshot: `started`, the window started the keeper itself.
    static QString waiting(bool started);
    static StatusMessage unreachable(const KeeperLink &link);
    // The first snapshot: which outputs the sliders set, and why each other one cannot be set.
    static StatusMessage atReady(const keeper_client::KeeperView &view);
    // GNOME, KDE Plasma and others offer programs no gamma control.
    static StatusMessage noManager();
    // Why the output cannot be changed: its controls are off.
    static QString cannotChange(const keeper_client::OutputState &output);
    // The output chosen, which the keeper holds: what the sliders show.
    static QString chosen(const keeper_client::OutputState &output);
    // The keeper refused a change it was sent.
    static QString refused(const keeper_link::Error &error);
    // The keeper ended: each of `outputs` got its original gamma back.
    static StatusMessage ended(const std::vector<std::string> &outputs);
    // The line beside Save, and Save's description.
    static QString saveLine();
};

} // namespace shell
