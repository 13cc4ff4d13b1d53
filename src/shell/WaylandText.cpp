// SPDX-License-Identifier: MIT
#include "WaylandText.h"

#include "StatusText.h"
#include "TextPieces.h"

#include <QStringList>

namespace shell {

// Composes what the window says about the keeper on a Wayland session, from the link, the keeper's
// view, an output or an error passed in, and keeps no state between calls. Where a status needs
// more than its headline, the message gets a second, longer text that repeats the headline and
// goes on from there. The summary of the first snapshot is put together from the same sentences
// that explain a single output, so both give the same reason for the same failure.
QString WaylandText::waiting(bool started) {
    return started ? tr("Starting the keeper, which holds each monitor's gamma in this Wayland "
                        "session…")
                   : tr("Waiting for the keeper, which holds each monitor's gamma in this "
                        "Wayland session…");
}

// The link's trouble is looked at first, since it names a definite cause. Connect and None have no
// text of their own here and leave the switch for the checks below it.
StatusMessage WaylandText::unreachable(const KeeperLink &link) {
    const QString socket = text(link.socketPath());
    switch (link.trouble()) {
    case KeeperLink::Trouble::Place:
        return tr("The gamma cannot be changed: XDG_RUNTIME_DIR is not set, or is not a folder "
                  "that only you can reach, so the keeper of this Wayland session has no safe "
                  "place for its socket.");
    case KeeperLink::Trouble::Foreign:
        return tr("The gamma cannot be changed: the keeper's socket %1 is served by another "
                  "user, so the window does not use it.")
            .arg(socket);
    case KeeperLink::Trouble::Launch:
        return tr("The gamma cannot be changed: the keeper (gammatune --keep), which holds it "
                  "in this Wayland session, could not be started.");
    case KeeperLink::Trouble::Connect:
    case KeeperLink::Trouble::None:
        break;
    }
    // A keeper that was started and ended explains the failed connection better than the socket's
    // path does, so this is tested before the general answer.
    if (link.launchEnded())
        return {tr("The gamma cannot be changed: the keeper ended before it could be reached."),
                tr("The gamma cannot be changed: the keeper ended before it could be reached. "
                   "Run gammatune --keep in a terminal to see why.")};
    return tr("The gamma cannot be changed: the window cannot connect to the keeper's socket "
              "%1.")
        .arg(socket);
}

StatusMessage WaylandText::noManager() {
    return {tr("This desktop offers programs no way to set the gamma, so the controls are off."),
            tr("This desktop offers programs no way to set the gamma, so the controls are off. "
               "GNOME and KDE Plasma take a colour profile for each monitor instead: set one in "
               "the desktop's own display settings.")};
}

QString WaylandText::cannotChange(const keeper_client::OutputState &output) {
    const QString name = text(output.name);
    // Lost leaves through break, so the last return also answers for a value that no case names.
    // Without a default, a compiler can warn when a new failure has no case.
    switch (output.failure) {
    case keeper_link::Failure::NoGamma:
        return tr("%1 has no gamma table that the compositor lets programs set: its controls "
                  "are off.")
            .arg(name);
    case keeper_link::Failure::Taken:
        // Only a Taken output with a known holder can name the program to end. Both names go in
        // through one arg() call, so a "%2" inside the holder's name is not replaced by the
        // output's.
        if (!output.holder.empty())
            return tr("%1 holds the gamma of %2, so its controls are off: end that program to "
                      "change it here.")
                .arg(text(output.holder), name);
        return tr("Another program, such as a night-light tool, holds the gamma of %1, so its "
                  "controls are off: end that program to change it here.")
            .arg(name);
    case keeper_link::Failure::Lost:
        break;
    }
    return tr("The compositor took the gamma of %1 back, so its controls are off.").arg(name);
}

// The cases go from the widest to the narrowest: no manager, no outputs, none held, some held. The
// order matters, because the later ones rely on the earlier ones having returned.
StatusMessage WaylandText::atReady(const keeper_client::KeeperView &view) {
    if (view.managerMissing())
        return noManager();
    std::vector<std::string> held;
    QStringList others;
    for (const keeper_client::OutputState &output : view.outputs()) {
        if (output.held)
            held.push_back(output.name);
        else
            others << cannotChange(output);
    }
    if (view.outputs().empty())
        return tr("The keeper holds no monitor's gamma: the compositor shows no output.");
    // There is at least one output here, so with none held `others` is not empty and front() is
    // valid. With two such outputs the headline is the first one's reason, and the longer text is
    // both, joined by a space.
    if (held.empty()) {
        const QString all = others.join(QLatin1Char(' '));
        return {others.front(), all};
    }
    const QString headline =
        tr("The keeper holds the gamma of %1: the sliders set it live.").arg(joined(held));
    // With DP-1 held and HDMI-A-1 taken, the headline names DP-1 alone and the reason for HDMI-A-1
    // is added after it.
    StatusMessage message(headline, headline);
    for (const QString &other : others)
        message << other;
    return message;
}

QString WaylandText::chosen(const keeper_client::OutputState &output) {
    return tr("The sliders show and set %1: %2.")
        .arg(text(output.name), StatusText::channels(output.gamma));
}

QString WaylandText::refused(const keeper_link::Error &error) {
    const QString name = text(error.name);
    switch (error.refusal) {
    case keeper_link::Refusal::UnknownOutput:
        return tr("The keeper did not change %1: it knows no such output now.").arg(name);
    case keeper_link::Refusal::NotHeld:
        return tr("The keeper did not change %1: it does not hold that output's gamma.").arg(name);
    // The limits come from the link's own constants, so the sentence follows them when they
    // change.
    case keeper_link::Refusal::BadValue:
        return tr("The keeper did not change %1: it takes only gammas from %2 to %3.")
            .arg(name, StatusText::number(keeper_link::kLowestGamma),
                 StatusText::number(keeper_link::kHighestGamma));
    // A line that was not understood has no output worth naming, so the text after the switch
    // leaves the name out.
    case keeper_link::Refusal::BadLine:
        break;
    }
    return tr("The keeper did not understand the window's change.");
}

// An empty list gets a sentence about every monitor, since joining no names would leave a gap
// where %1 stands.
StatusMessage WaylandText::ended(const std::vector<std::string> &outputs) {
    const QString headline =
        outputs.empty()
            ? tr("The keeper has ended: the compositor gave each monitor its original gamma back.")
            : tr("The keeper has ended, and the compositor gave its original gamma back to %1.")
                  .arg(joined(outputs));
    return {headline, headline + QLatin1Char(' ') +
                          tr("The controls are off until a keeper runs again (gammatune --keep, "
                             "which your login starts after Apply at login).")};
}

QString WaylandText::saveLine() {
    return tr("Save writes the X server's configuration, which this Wayland session does not "
              "read, so it stays off: Apply at login keeps the gamma for your next login "
              "instead.");
}

} // namespace shell
