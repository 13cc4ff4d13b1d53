// SPDX-License-Identifier: MIT
#include "StatusText.h"

#include "gamma/CNumericLocale.h"

#include <cerrno>
#include <cstring>

namespace status {

namespace {
using gammactl::CommandStatus;
using gammactl::threeDecimals;

std::string seconds(std::chrono::milliseconds patience) {
    return std::to_string(patience.count() / 1000) + " s";
}

// The signal that ended a command, also where the shell between reported it as its exit status
// 128 + the signal; 0 for none.
int signalOf(const CommandStatus &status) {
    if (status.kind == CommandStatus::Kind::Signalled)
        return status.code;
    if (status.kind == CommandStatus::Kind::Exited && status.code > 128 && status.code < 128 + 65)
        return status.code - 128;
    return 0;
}

// How a command ended, after its name: "ended with exit status 2".
std::string howItEnded(const CommandStatus &status) {
    if (const int signal = signalOf(status))
        return "was ended by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
    switch (status.kind) {
    case CommandStatus::Kind::Exited:
        return "ended with exit status " + std::to_string(status.code);
    case CommandStatus::Kind::Signalled:
        break;
    case CommandStatus::Kind::TimedOut:
        return "did not answer within " + seconds(gammactl::kCommandPatience) + " and was stopped";
    case CommandStatus::Kind::NotStarted:
        break;
    }
    return std::string("could not be started: ") + std::strerror(status.code);
}

// Why a display gives no gamma, from what xgamma said.
std::string whyNoGamma(const gammactl::QueryOutcome &query) {
    const std::string &message = query.message;
    if (query.status.kind == CommandStatus::Kind::Exited && query.status.code == 127)
        return "xgamma is not installed; it comes with the Debian package x11-xserver-utils.";
    if (message.find("open display") != std::string::npos)
        return "xgamma cannot open the display that DISPLAY names.";
    if (query.status.kind == CommandStatus::Kind::Exited && signalOf(query.status) == 0)
        return "Displays without the XFree86-VidModeExtension, such as Xvfb, VNC and most "
               "remote displays, have no gamma that can be set.";
    return "";
}

std::string queryFailed(const gammactl::QueryOutcome &query) {
    std::string text = "This display's gamma cannot be read or changed: xgamma ";
    if (query.status.kind == CommandStatus::Kind::Exited && signalOf(query.status) == 0 &&
        !query.message.empty())
        text += "says \"" + query.message + "\" (exit status " + std::to_string(query.status.code) +
                ").";
    else
        text += howItEnded(query.status) + ".";
    const std::string why = whyNoGamma(query);
    if (!why.empty())
        text += " " + why;
    return text;
}

std::string saveStaysOff(const config::ConfigPaths &paths) {
    return " Save stays off, so that the neutral 1.000 shown here never replaces a gamma kept in " +
           paths.config + ".";
}

bool isPermission(int error) {
    return error == EACCES || error == EPERM;
}
} // namespace

std::string channelsText(gammactl::GammaTriple channels) {
    return "red " + threeDecimals(channels.red) + ", green " + threeDecimals(channels.green) +
           ", blue " + threeDecimals(channels.blue);
}

std::string atStart(const StartFacts &facts, const config::ConfigPaths &paths,
                    const config::UserContext &user) {
    std::string text;
    if (facts.onXWayland) {
        text = "This is a Wayland session: the Wayland compositor owns the display's gamma, and "
               "xgamma has no effect here. Use the desktop's own colour settings instead." +
               saveStaysOff(paths);
    } else if (!facts.query.read()) {
        text = queryFailed(facts.query) + saveStaysOff(paths);
    } else {
        text = "The display's gamma is " + channelsText(facts.query.gamma) +
               ". Each slider applies its value at once.";
        if (facts.configReadError != 0)
            text += " Save is off: " + paths.config + " cannot be read (" +
                    std::strerror(facts.configReadError) + ").";
    }
    if (facts.loginEntryExists)
        text += " Your login applies the gamma kept in " + user.loginEntry + ".";
    return text;
}

std::string afterSetCommand(const gammactl::AppliedGamma &applied, gammactl::GammaTarget target,
                            float value, bool onXWayland) {
    if (!applied.status.succeeded())
        return "xgamma failed: \"" + applied.command + "\" " + howItEnded(applied.status) + ".";
    if (onXWayland)
        return "xgamma ran, but on Wayland the compositor owns the display's gamma: nothing "
               "changed.";
    static const char *const names[] = {"Gamma", "Red gamma", "Green gamma", "Blue gamma"};
    std::string text = std::string(names[int(target)]) + " " + threeDecimals(value) + " applied";
    return text + (target == gammactl::GammaTarget::Combined ? " to red, green and blue." : ".");
}

std::string afterSave(const config::SaveOutcome &outcome, gammactl::GammaTriple channels,
                      const config::ConfigPaths &paths, bool serverReadsConfig, bool root) {
    using Kind = config::SaveOutcome::Kind;
    switch (outcome.kind) {
    case Kind::Saved: {
        std::string text = "Saved " + channelsText(channels) + " to " + paths.config +
                           "; the previous file is now " + paths.backup + ".";
        if (!serverReadsConfig)
            text += " The X server reads " + paths.serverReads +
                    ", which is not this file: see \"" + kLastingSection + "\" in the README.";
        return text;
    }
    case Kind::NoAnchor:
        return "Nothing was saved: " + outcome.reason +
               ". Add a VertRefresh line to its Monitor section, then save again.";
    case Kind::ConfigIsLink:
        return "Nothing was saved: " + outcome.reason + ". Keep the configuration in " +
               paths.config + " as a plain file and link " + paths.serverReads +
               " to it instead, as \"" + kLastingSection + "\" in the README shows.";
    case Kind::Failed:
        break;
    }
    std::string text = config::problemMessage(paths.config) + ": " + outcome.reason + ".";
    if (isPermission(outcome.error) && !root)
        text += " Saving needs root: start the program with sudo gammatune.";
    return text;
}

std::string afterLoginChange(const config::LoginOutcome &outcome, gammactl::GammaTriple channels,
                             const config::UserContext &user) {
    using Kind = config::LoginOutcome::Kind;
    switch (outcome.kind) {
    case Kind::Written:
        return "Your login will apply " + channelsText(channels) + ": written to " +
               user.loginEntry + ".";
    case Kind::Removed:
        return "Your login no longer applies a gamma: removed " + user.loginEntry + ".";
    case Kind::RefusedAsRoot:
        return "Running as root, so nothing was changed: the entry would be root's own, not "
               "yours. Start gammatune without sudo to keep your gamma for your login.";
    case Kind::Failed:
        break;
    }
    return "Your login entry was not changed: " + outcome.reason + ".";
}

} // namespace status
