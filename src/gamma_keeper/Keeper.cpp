// SPDX-License-Identifier: MIT
#include "gamma_keeper/Keeper.h"

#include "config_save/ServerSave.h"
#include "gamma_control/GammaCommand.h"
#include "gamma_keeper/EntryWatch.h"
#include "gamma_keeper/KeeperDisplay.h"
#include "gamma_keeper/KeeperLines.h"
#include "gamma_keeper/KeptGamma.h"
#include "gamma_keeper/OutputChanges.h"
#include "gamma_keeper/StopSignals.h"
#include "gamma_layers/MonitorLayers.h"
#include "output_gamma/OutputGamma.h"
#include "output_gamma/RandrOutputs.h"
#include "safe_file/SystemError.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace gamma_keeper {

namespace {
std::string displayName(const KeeperSetup &setup) {
    if (!setup.display.empty())
        return setup.display;
    const char *name = std::getenv("DISPLAY");
    return name ? name : "";
}

// The moves on an output are told by the keeper's own line; a refusal names the program.
void outputLog(output_gamma::LogLevel level, const std::string &line) {
    if (level == output_gamma::LogLevel::Warning)
        say(line);
}

// The output's own layer as its ramp reads now. A ramp that cannot be read counts as a curve:
// it holds nothing kept.
gamma_layers::OwnLayer ownLayer(output_gamma::Outputs &outputs,
                                const output_gamma::OutputInfo &output) {
    const std::optional<output_gamma::OutputRamp> ramp = outputs.ramp(output);
    if (!ramp || !output_gamma::readable(*ramp))
        return {.plain = false};
    const output_gamma::RampReading reading = output_gamma::readRamp(*ramp);
    return {reading.gamma, reading.plain};
}

bool neutral(output_gamma::Outputs &outputs, const output_gamma::OutputInfo &output) {
    const gamma_layers::OwnLayer layer = ownLayer(outputs, output);
    return layer.plain && gamma_values::isNeutral(layer.gamma);
}

bool same(const std::optional<gamma_values::GammaTriple> &a,
          const std::optional<gamma_values::GammaTriple> &b) {
    return a.has_value() == b.has_value() && (!a || gamma_values::sameToThreeDecimals(*a, *b));
}

std::optional<gamma_values::GammaTriple>
entryValue(const KeptGamma &kept, const std::string &output) {
    const auto found = kept.outputs.find(output);
    return found == kept.outputs.end() ? std::nullopt : std::optional(found->second);
}

// The keeper at work: what it keeps, the outputs' changes told, and the ramps it sends.
class Keeping {
public:
    Keeping(const KeeperSetup &setup, KeeperDisplay &display)
        : setup_(setup), display_(display), outputs_(display.connection(), display.root()) {}

    bool randr() const { return outputs_.present(); }
    OutputChanges &changes() { return changes_; }

    // Reads the entry and the server's configuration again; what the entry's reading tells is
    // said where it differs from what the last reading told.
    void read() {
        reading_ = login_entry::readEntry(setup_.user);
        std::vector<std::string> lines = readingLines(setup_.user.loginEntry, reading_);
        kept_ = keptByEntry(reading_.kept, lines,
                            config_save::screenGammaAtStart(setup_.places)
                                .value_or(gamma_values::GammaTriple{1.0f, 1.0f, 1.0f}));
        if (lines != told_)
            for (const std::string &line : lines)
                say(line);
        told_ = std::move(lines);
        if (randr())
            kept_.saved = config_save::outputGammasAtStart(setup_.places, outputs_.names());
    }
    const KeptGamma &kept() const { return kept_; }
    const login_entry::EntryReading &reading() const { return reading_; }

    // At start, as a login applies it: each monitor on is to show what the entry keeps for it;
    // of both layers only what does not hold yet is set, so that nothing stacks on what the
    // server gave at its start. A saved gamma goes to a monitor the server did not give it (its
    // ramp is still neutral), one that came on after the server started.
    void start() {
        const std::vector<output_gamma::OutputInfo> on = outputs_.list();
        changes_.start(on);
        giveWhatIsMissing(on, true, Why::AtStart);
    }

    // What the notifications told: each output that came on gets its gamma, and each whose mode
    // or place changed gets it only where its ramp is found to be the identity.
    void outputsChanged() {
        const OutputChanges::Taken taken = changes_.take(outputs_.list());
        if (taken.cameOn.empty() && taken.touched.empty())
            return;
        // A saved gamma may be new since the start: the server's files are read again.
        kept_.saved = config_save::outputGammasAtStart(setup_.places, outputs_.names());
        giveWhatIsMissing(taken.cameOn, false, Why::CameOn);
        std::vector<output_gamma::OutputInfo> identity;
        for (const output_gamma::OutputInfo &output : taken.touched)
            if (neutral(outputs_, output))
                identity.push_back(output);
        giveWhatIsMissing(identity, false, Why::Identity);
    }

    // The entry may have changed: what it keeps anew goes at once to all displays and to each
    // monitor on; a value it no longer keeps leaves the monitor as it is.
    void entryChanged() {
        const KeptGamma before = kept_;
        read();
        const bool allChanged = kept_.allDisplays && !same(kept_.allDisplays, before.allDisplays);
        std::vector<output_gamma::OutputInfo> changed;
        for (const output_gamma::OutputInfo &output : outputs_.list())
            if (const auto now = entryValue(kept_, output.name);
                allChanged || (now && !same(now, entryValue(before, output.name))))
                changed.push_back(output);
        giveWhatIsMissing(changed, allChanged, Why::EntryChanged);
    }

private:
    // Both layers as the server holds them now, for those outputs.
    gamma_layers::Layers layersNow(const std::vector<output_gamma::OutputInfo> &outputs) {
        gamma_layers::Layers now;
        // A server without the extension that reads xgamma's gamma has no other.
        now.screen = outputs_.screenGamma().value_or(now.screen);
        for (const output_gamma::OutputInfo &output : outputs)
            now.outputs[output.name] = ownLayer(outputs_, output);
        return now;
    }

    // Each of the outputs gets what its monitor is to show, where it does not show it yet;
    // `screenToo`: the screen-wide gamma may change (at start, and where the entry's for all
    // displays changed).
    void giveWhatIsMissing(const std::vector<output_gamma::OutputInfo> &outputs, bool screenToo,
                           Why why) {
        if (outputs.empty())
            return;
        std::vector<std::string> names;
        for (const output_gamma::OutputInfo &output : outputs)
            names.push_back(output.name);
        const gamma_layers::Kept kept{kept_.allDisplays, kept_.outputs, kept_.saved};
        const gamma_layers::KeeperSets sets =
            gamma_layers::forKeeper(layersNow(outputs), kept, names, screenToo);
        if (sets.screen)
            gamma_control::applyGammaTriple(*sets.screen);
        for (const auto &[name, own] : sets.outputs)
            for (const output_gamma::OutputInfo &output : outputs)
                if (output.name == name)
                    give(output, own, why);
        if (!sets.outputs.empty())
            settle();
    }

    void give(const output_gamma::OutputInfo &output, gamma_values::GammaTriple values, Why why) {
        output_gamma::applyOutputGamma(outputs_, output, values, ramps_);
        say(givenLine(output.name, values, why));
    }
    // Waits for the server's answer to the ramps sent, so that a refusal is told: one round trip
    // after them, then their answers are all in.
    void settle() {
        xcb_connection_t *connection = display_.connection();
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        while (display_.connected() && !output_gamma::settledOutputGamma(outputs_)) {
        }
    }

    const KeeperSetup &setup_;
    KeeperDisplay &display_;
    output_gamma::RandrOutputs outputs_;
    output_gamma::RampMaker ramps_;
    OutputChanges changes_;
    login_entry::EntryReading reading_;
    KeptGamma kept_;
    std::vector<std::string> told_;
};

int ended(const std::string &line, int status = 0) {
    say(line);
    return status;
}
} // namespace

int runKeeper(const KeeperSetup &setup) {
    // Taken from the start, so that a stop while the keeper starts is told too.
    const StopSignals stop;
    const std::string name = displayName(setup);
    output_gamma::setLogSink(&outputLog);
    // xgamma's lines go to standard error, gamma control's own sink, as the keeper's do.
    // xgamma, which the keeper runs, is to set the display it keeps.
    if (!setup.display.empty())
        setenv("DISPLAY", setup.display.c_str(), 1);
    KeeperDisplay display(setup.display);
    if (!display.connected())
        return ended(noDisplayLine(name), 1);
    if (!display.claim())
        return ended("a keeper already keeps the gamma of display " + name + "; this one ends");
    EntryWatch entry(setup.user.loginEntry);
    Keeping keeping(setup, display);
    keeping.read();
    if (!keeping.randr() || !display.watchOutputs()) {
        if (keeping.kept().allDisplays)
            gamma_control::applyGammaTriple(*keeping.kept().allDisplays);
        return ended("display " + name +
                     " has no RandR: no monitor's own gamma can be kept; the keeper ends");
    }
    keeping.start();
    if (keeping.kept().nothingForOutputs())
        return ended(nothingToKeepLine(name, keeping.kept(), keeping.reading(), false));
    say("keeping the gamma of display " + name + " for " + keeping.kept().describe());
    pollfd waits[3] = {{display.fd(), POLLIN, 0}, {stop.fd(), POLLIN, 0}, {entry.fd(), POLLIN, 0}};
    for (;;) {
        // Events may wait in the connection's queue, read with replies, where poll cannot see
        // them: all are taken before it waits, those that listing the outputs brought too.
        if (display.take(keeping.changes()))
            return ended("another keeper took over display " + name + "; this one ends");
        if (keeping.changes().pending()) {
            keeping.outputsChanged();
            continue;
        }
        xcb_flush(display.connection());
        if (!display.connected())
            return ended("display " + name + " closed; the keeper ends");
        if (poll(waits, 3, -1) < 0 && errno != EINTR)
            return ended("cannot wait on display " + name + ": " + safe_file::englishError(errno) +
                             "; the keeper ends",
                         1);
        if (waits[1].revents & POLLIN)
            if (const int signal = stop.take())
                return ended(std::string("stopped by SIG") + sigabbrev_np(signal) +
                             "; the keeper of display " + name + " ends");
        if ((waits[2].revents & POLLIN) && entry.take()) {
            const std::string before = keeping.kept().describe();
            keeping.entryChanged();
            if (keeping.kept().nothingForOutputs())
                return ended(nothingToKeepLine(name, keeping.kept(), keeping.reading(), true));
            if (keeping.kept().describe() != before)
                say("keeping the gamma of display " + name + " for " + keeping.kept().describe());
        }
    }
}

} // namespace gamma_keeper
