// SPDX-License-Identifier: MIT
#include "gamma_keeper/Keeper.h"

#include "config_save/ServerSave.h"
#include "gamma_keeper/ComingOn.h"
#include "gamma_keeper/EntryWatch.h"
#include "gamma_keeper/KeeperDisplay.h"
#include "gamma_keeper/KeptGamma.h"
#include "gamma_values/CNumericLocale.h"
#include "output_gamma/OutputGamma.h"
#include "output_gamma/RandrOutputs.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace gamma_keeper {

namespace {
void say(const std::string &line) {
    std::fprintf(stderr, "gammatune: %s\n", line.c_str());
}

std::string displayName(const KeeperSetup &setup) {
    if (!setup.display.empty())
        return setup.display;
    const char *name = std::getenv("DISPLAY");
    return name ? name : "";
}

// The screen-wide gamma through xgamma, as the login entry has always set it.
void applyAllDisplays(gamma_values::GammaTriple values) {
    const std::string red = gamma_values::threeDecimals(values.red),
                      green = gamma_values::threeDecimals(values.green),
                      blue = gamma_values::threeDecimals(values.blue);
    char *const argv[] = {const_cast<char *>("xgamma"),      const_cast<char *>("-rgamma"),
                          const_cast<char *>(red.c_str()),   const_cast<char *>("-ggamma"),
                          const_cast<char *>(green.c_str()), const_cast<char *>("-bgamma"),
                          const_cast<char *>(blue.c_str()),  nullptr};
    std::fprintf(stderr, "xgamma -rgamma %s -ggamma %s -bgamma %s\n", red.c_str(), green.c_str(),
                 blue.c_str());
    pid_t child = 0;
    if (posix_spawnp(&child, "xgamma", nullptr, nullptr, argv, environ) != 0) {
        say("cannot run xgamma: the gamma of all displays is not applied");
        return;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        say("xgamma failed: the gamma of all displays is not applied");
}

bool neutral(output_gamma::Outputs &outputs, const output_gamma::OutputInfo &output) {
    const std::optional<output_gamma::OutputRamp> ramp = outputs.ramp(output);
    if (!ramp || !output_gamma::readable(*ramp))
        return false;
    const output_gamma::RampReading reading = output_gamma::readRamp(*ramp);
    return reading.plain && gamma_values::isNeutral(reading.gamma);
}

// The keeper at work: what it keeps, the outputs as last seen, and the ramps it sends.
class Keeping {
public:
    Keeping(const KeeperSetup &setup, KeeperDisplay &display)
        : setup_(setup), display_(display), outputs_(display.connection(), display.root()) {}

    bool randr() const { return outputs_.present(); }

    // Reads the entry and the server's configuration again.
    void read() {
        std::vector<std::string> refused;
        const login_entry::LoginGamma entry = login_entry::readLoginEntry(setup_.user);
        const login_entry::LoginEntryState state = login_entry::loginEntryState(setup_.user);
        if (state == login_entry::LoginEntryState::NotRegularFile)
            say(setup_.user.loginEntry +
                " is not a regular file: the keeper reads nothing from it");
        else if (state == login_entry::LoginEntryState::Present && entry.empty())
            say("the login entry " + setup_.user.loginEntry +
                " cannot be read, or keeps no gamma: the keeper keeps nothing from it");
        kept_ = keptByEntry(entry, refused);
        for (const std::string &line : refused)
            say(line);
        if (randr())
            kept_.saved = config_save::outputGammasAtStart(setup_.places, outputs_.names());
    }
    const KeptGamma &kept() const { return kept_; }

    // At start, as a login applies it: all displays, and each monitor on that the entry keeps a
    // gamma for; a saved gamma goes to a monitor the server did not give it (its ramp is still
    // neutral), one that came on after the server started.
    void start() {
        if (kept_.allDisplays)
            applyAllDisplays(*kept_.allDisplays);
        const std::vector<output_gamma::OutputInfo> on = outputs_.list();
        coming_.look(on);
        for (const output_gamma::OutputInfo &output : on) {
            if (const auto entry = kept_.outputs.find(output.name); entry != kept_.outputs.end())
                give(output, entry->second);
            else if (const auto saved = kept_.saved.find(output.name);
                     saved != kept_.saved.end() && neutral(outputs_, output))
                give(output, saved->second);
        }
        settle();
    }

    // Outputs came or went: each that came on gets its gamma.
    void outputsChanged() {
        const std::vector<output_gamma::OutputInfo> came = coming_.look(outputs_.list());
        if (came.empty())
            return;
        // A saved gamma may be new since the start: the server's files are read again.
        kept_.saved = config_save::outputGammasAtStart(setup_.places, outputs_.names());
        for (const output_gamma::OutputInfo &output : came)
            if (const std::optional<gamma_values::GammaTriple> values =
                    kept_.forOutput(output.name))
                give(output, *values);
        settle();
    }

private:
    void give(const output_gamma::OutputInfo &output, gamma_values::GammaTriple values) {
        output_gamma::applyOutputGamma(outputs_, output, values, ramps_);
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
    ComingOn coming_;
    KeptGamma kept_;
};
} // namespace

int runKeeper(const KeeperSetup &setup) {
    const std::string name = displayName(setup);
    // xgamma, which the keeper runs, is to set the display it keeps.
    if (!setup.display.empty())
        setenv("DISPLAY", setup.display.c_str(), 1);
    KeeperDisplay display(setup.display);
    if (!display.connected()) {
        say(name.empty() ? "no X display to open: DISPLAY is not set and no --display was given; "
                           "the keeper needs one"
                         : "cannot open the X display \"" + name + "\"; the keeper needs one");
        return 1;
    }
    if (!display.claim()) {
        say("a keeper already keeps the gamma of display " + name + "; this one ends");
        return 0;
    }
    EntryWatch entry(setup.user.loginEntry);
    Keeping keeping(setup, display);
    keeping.read();
    if (!keeping.randr() || !display.watchOutputs()) {
        if (keeping.kept().allDisplays)
            applyAllDisplays(*keeping.kept().allDisplays);
        say("display " + name +
            " has no RandR: no monitor's own gamma can be kept; the keeper "
            "ends");
        return 0;
    }
    keeping.start();
    const std::string nothing =
        "nothing is kept or saved for a single monitor of display " + name + "; the keeper ends";
    if (keeping.kept().nothingForOutputs()) {
        say(nothing);
        return 0;
    }
    say("keeping the gamma of display " + name + " for " + keeping.kept().describe());
    pollfd waits[2] = {{display.fd(), POLLIN, 0}, {entry.fd(), POLLIN, 0}};
    for (;;) {
        // Events may wait in the connection's queue, read with replies, where poll cannot see
        // them: all are taken before it waits.
        for (KeeperDisplay::Events events = display.take();
             events.outputsChanged || events.replaced; events = display.take()) {
            if (events.replaced) {
                say("another keeper took over display " + name + "; this one ends");
                return 0;
            }
            keeping.outputsChanged();
        }
        xcb_flush(display.connection());
        if (!display.connected())
            return 0; // the display closed: the session is over
        if (poll(waits, entry.fd() >= 0 ? 2 : 1, -1) < 0 && errno != EINTR)
            return 0;
        if (entry.fd() >= 0 && (waits[1].revents & POLLIN) && entry.take()) {
            keeping.read();
            if (keeping.kept().nothingForOutputs()) {
                say("nothing is kept or saved for a single monitor any more; the keeper ends");
                return 0;
            }
        }
    }
}

} // namespace gamma_keeper
