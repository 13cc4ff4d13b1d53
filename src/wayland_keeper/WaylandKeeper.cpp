// SPDX-License-Identifier: MIT
#include "wayland_keeper/WaylandKeeper.h"

#include "gamma_keeper/EntryWatch.h"
#include "gamma_keeper/KeptGamma.h"
#include "gamma_keeper/StopSignals.h"
#include "gamma_values/CNumericLocale.h"
#include "keeper_link/Lines.h"
#include "keeper_link/Places.h"
#include "keeper_link/Socket.h"
#include "wayland_gamma/GammaSession.h"
#include "wayland_keeper/KeptOnWayland.h"
#include "wayland_keeper/WindowLinks.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <unistd.h>

namespace wayland_keeper {

namespace {
// Runs the keeper from taking its lock to its last log line. One poll loop in runWaylandKeeper
// waits on the compositor session, the stop signals, the login entry and the windows, and hands
// what comes to a single Keeping object. Whatever the source, a new gamma goes through
// Keeping::give, which sets it on the session, remembers it and tells the windows. The order of
// the setup matters: the entry is read before the session starts, so that an output's first answer
// already finds its kept gamma, and windows are served only after that.
void say(const std::string &line) {
    std::fprintf(stderr, "gammatune: %s\n", line.c_str());
}

// Turns an output's state into the line windows receive. A held output on which nothing was set is
// reported as 1, 1, 1; a failed one as NoGamma where it failed at once, otherwise as Taken.
keeper_link::KeeperLine lineOf(const wayland_gamma::OutputStatus &status) {
    if (status.held)
        return keeper_link::OutputHeld{status.name, status.size,
                                       status.set.value_or(gamma_values::GammaTriple{1, 1, 1})};
    return keeper_link::OutputFailed{status.name,
                                     status.failedAtOnce ? keeper_link::Failure::NoGamma
                                                         : keeper_link::Failure::Taken,
                                     {}};
}

// The keeper at work: what the entry keeps, what it set on each output, and the windows told.
class Keeping : public wayland_gamma::SessionEvents {
public:
    Keeping(const WaylandSetup &setup, wayland_gamma::GammaSession &session)
        : setup_(setup), session_(session) {}

    // Must be called before the first window is handled, since greet and refuse use the pointer
    // unchecked.
    void serve(WindowLinks *windows) { windows_ = windows; }

    // Reads the entry; where it changed, each held output whose kept gamma changed gets it.
    void read() {
        std::vector<std::string> refused;
        const login_entry::LoginEntryState state = login_entry::loginEntryState(setup_.user);
        const login_entry::LoginGamma entry = login_entry::readLoginEntry(setup_.user);
        if (state == login_entry::LoginEntryState::NotRegularFile)
            say(setup_.user.loginEntry +
                " is not a regular file: the keeper reads nothing from it");
        gamma_keeper::KeptGamma kept = gamma_keeper::keptByEntry(entry, refused);
        for (const std::string &line : refused)
            say(line);
        const gamma_keeper::KeptGamma before = std::move(kept_);
        kept_ = std::move(kept);
        // The first read only fills kept_. It runs before the session starts, so outputs get their
        // gamma later, through outputAnswered.
        if (!read_) {
            read_ = true;
            return;
        }
        for (const wayland_gamma::OutputStatus &status : session_.outputs()) {
            // Compares what each reading resolves to for this output, not the entries themselves:
            // an output that gains its own value equal to the former allDisplays one counts as
            // unchanged. Outputs whose kept gamma stayed the same are left alone, so a gamma set
            // from a window survives an edit that concerns another output. Where the entry no
            // longer keeps a gamma, the output stays as it is.
            const auto now = keptFor(kept_, status.name), was = keptFor(before, status.name);
            if (status.held && now && (!was || !gamma_values::sameToThreeDecimals(*now, *was)))
                give(status.name, *now);
        }
    }

    void outputAnswered(const wayland_gamma::OutputStatus &status) override {
        if (status.held && !status.set) {
            // What it last had this session, else what the entry keeps.
            const auto last = lastSet_.find(status.name);
            const auto gamma =
                last != lastSet_.end() ? std::optional(last->second) : keptFor(kept_, status.name);
            if (gamma) {
                // A successful give tells the windows itself, with the new gamma in the line, so
                // going on to tell below would announce the output twice.
                give(status.name, *gamma);
                return;
            }
        }
        tell(lineOf(status));
    }
    void outputGone(const std::string &name) override { tell(keeper_link::OutputGone{name}); }

    // Sends the whole state as one text: ManagerNone where it applies, a line for each output,
    // then Ready to mark the end. It serves both a newly accepted window and a Get.
    void greet(WindowLinks::Window &window) {
        std::string snapshot;
        if (!session_.hasManager())
            snapshot += keeper_link::encode(keeper_link::ManagerNone{});
        for (const wayland_gamma::OutputStatus &status : session_.outputs())
            snapshot += keeper_link::encode(lineOf(status));
        snapshot += keeper_link::encode(keeper_link::Ready{});
        windows_->send(window, snapshot);
    }

    void handle(WindowLinks::Window &window, const keeper_link::LineReader::Line &line) {
        // An overlong line is not parsed at all; it gets the same BadLine answer as one that does
        // not parse.
        const auto asked = line.overlong ? std::nullopt : keeper_link::parseWindowLine(line.text);
        if (!asked) {
            refuse(window, keeper_link::Refusal::BadLine, {});
            return;
        }
        if (std::holds_alternative<keeper_link::Get>(*asked)) {
            greet(window);
            return;
        }
        // Get has returned above, so this expects a Set; std::get throws on any other alternative,
        // and a new kind of window line therefore needs its own branch before this.
        const keeper_link::Set &set = std::get<keeper_link::Set>(*asked);
        // The line was understood but carries no usable gamma, so the refusal can still name the
        // output it was meant for.
        if (!set.gamma) {
            refuse(window, keeper_link::Refusal::BadValue, set.name);
            return;
        }
        if (set.name != keeper_link::kEveryOutput) {
            setOne(window, set.name, *set.gamma);
            return;
        }
        // Records that a held output was found, not that setting it worked: setOne already answers
        // for each failure. Without the refusal below, a window asking while no output is held
        // would hear nothing.
        bool any = false;
        for (const wayland_gamma::OutputStatus &status : session_.outputs())
            if (status.held) {
                any = true;
                setOne(window, status.name, *set.gamma);
            }
        if (!any)
            refuse(window, keeper_link::Refusal::NotHeld, set.name);
    }

    // One line for the log: what the keeper holds and keeps.
    std::string describe() const {
        if (!session_.hasManager())
            return "its compositor offers no gamma control (GNOME and KDE Plasma take a colour "
                   "profile in their display settings instead); the keeper tells the window so";
        std::string said;
        for (const wayland_gamma::OutputStatus &status : session_.outputs()) {
            // Builds a list such as "DP-1 at 1.200 1.000 0.900, HDMI-1 (its gamma cannot be set)";
            // the separator is left out before the first output.
            said += said.empty() ? "" : ", ";
            said += status.name + (status.held ? "" : " (its gamma cannot be set)");
            if (status.set)
                said += " at " + gamma_values::threeDecimals(status.set->red) + " " +
                        gamma_values::threeDecimals(status.set->green) + " " +
                        gamma_values::threeDecimals(status.set->blue);
        }
        return said.empty() ? "no output yet" : "outputs " + said;
    }

private:
    // Answers the asking window only on failure. On success give has told every window, the asking
    // one included.
    void setOne(WindowLinks::Window &window, const std::string &name,
                gamma_values::GammaTriple gamma) {
        switch (give(name, gamma)) {
        case wayland_gamma::GammaSession::SetOutcome::Set:
            return;
        case wayland_gamma::GammaSession::SetOutcome::UnknownOutput:
            refuse(window, keeper_link::Refusal::UnknownOutput, name);
            return;
        case wayland_gamma::GammaSession::SetOutcome::NoTable:
            say("no memory file can be made for the gamma table of " + name + ": " +
                std::strerror(errno));
            // The missing memory file is only logged; the window gets the same NotHeld refusal as
            // for an output the keeper does not hold.
            [[fallthrough]];
        case wayland_gamma::GammaSession::SetOutcome::NotHeld:
            refuse(window, keeper_link::Refusal::NotHeld, name);
            return;
        }
    }

    // Sets the output's gamma and tells every window.
    wayland_gamma::GammaSession::SetOutcome give(const std::string &name,
                                                 gamma_values::GammaTriple gamma) {
        const auto outcome = session_.set(name, gamma);
        if (outcome != wayland_gamma::GammaSession::SetOutcome::Set)
            return outcome;
        // Remembered only after the session reports Set, so a refused gamma is not brought back by
        // outputAnswered.
        lastSet_[name] = gamma;
        // The status is fetched again after the set, so that the line sent is made from the
        // session's current state rather than from one the caller read earlier.
        for (const wayland_gamma::OutputStatus &status : session_.outputs())
            if (status.name == name)
                tell(lineOf(status));
        return outcome;
    }

    // Outputs that answer before serve was called are not announced, as no window can be connected
    // yet; each window learns of them from greet's snapshot.
    void tell(const keeper_link::KeeperLine &line) {
        if (windows_)
            windows_->sendAll(keeper_link::encode(line));
    }
    void refuse(WindowLinks::Window &window, keeper_link::Refusal refusal,
                const std::string &name) {
        windows_->send(window, keeper_link::encode(keeper_link::Error{refusal, name}));
    }

    // Both are references, so the setup and the session must outlive this object.
    const WaylandSetup &setup_;
    wayland_gamma::GammaSession &session_;
    WindowLinks *windows_ = nullptr;
    gamma_keeper::KeptGamma kept_;
    bool read_ = false;
    // Keyed by output name and kept when an output goes, so one that returns under the same name
    // gets its last gamma back, even one set from a window.
    std::map<std::string, gamma_values::GammaTriple> lastSet_;
};

// Removes the socket when the keeper ends, while it still holds the lock.
struct SocketFile {
    std::string path;
    int fd = -1;
    ~SocketFile() {
        // A descriptor below zero means no socket was made, so the path is left untouched.
        if (fd >= 0) {
            close(fd);
            unlink(path.c_str());
        }
    }
};
} // namespace

int runWaylandKeeper(const WaylandSetup &setup) {
    const keeper_link::Places places =
        keeper_link::keeperPlaces(setup.runtimeDir.c_str(), setup.waylandDisplay.c_str(), getuid());
    if (!places.found()) {
        say(places.refusal + "; the keeper ends");
        return 1;
    }
    // Held until this function returns. Being declared before the socket, it is released after the
    // socket's path is removed, so a following keeper cannot have its new socket deleted.
    const keeper_link::KeeperLock lock(places.lock);
    if (lock.state() == keeper_link::KeeperLock::State::Busy) {
        say("another keeper already keeps the gamma of this session");
        return 0;
    }
    if (lock.state() == keeper_link::KeeperLock::State::Failed) {
        say("cannot take the keeper's lock " + places.lock + ": " + std::strerror(lock.error()) +
            "; the keeper ends");
        return 1;
    }
    const gamma_keeper::StopSignals stop;
    wayland_gamma::GammaSession session(setup.waylandDisplay);
    if (!session.connected()) {
        say("cannot connect to the Wayland display " + places.display + "; the keeper needs one");
        return 1;
    }
    Keeping keeping(setup, session);
    // The listener is in place before start, so that the first answers from the compositor reach
    // keeping.
    session.listen(&keeping);
    // The watch is made before the first read, so a change to the entry between that read and the
    // loop is still noticed.
    gamma_keeper::EntryWatch entry(setup.user.loginEntry);
    keeping.read();
    if (!session.start()) {
        say("the Wayland display " + places.display +
            " closed the keeper's connection; the keeper ends");
        return 1;
    }
    SocketFile socket{places.socket, keeper_link::listenAt(places.socket)};
    if (socket.fd < 0) {
        say("cannot make the keeper's socket " + places.socket + ": " + std::strerror(errno) +
            "; the keeper ends");
        return 1;
    }
    // The callbacks hold keeping by reference; it is declared earlier and so outlives the windows.
    WindowLinks windows(
        socket.fd, getuid(), [&keeping](WindowLinks::Window &window) { keeping.greet(window); },
        [&keeping](WindowLinks::Window &window, const keeper_link::LineReader::Line &line) {
            keeping.handle(window, line);
        });
    keeping.serve(&windows);
    say("keeping the gamma of Wayland display " + places.display + ": " + keeping.describe());

    bool stopped = false;
    while (!stopped) {
        if (!session.beforeWait())
            break;
        // Places 0, 1 and 2 are fixed and read by index below. The windows' descriptors follow
        // from place 3, the number passed to windows.handle, which must change if a descriptor is
        // added here.
        std::vector<pollfd> waits{
            {session.fd(), POLLIN, 0}, {stop.fd(), POLLIN, 0}, {entry.fd(), POLLIN, 0}};
        windows.addWaits(waits);
        // Any failure but an interruption becomes a pass without events; the size is kept, so the
        // indexes below stay valid.
        if (poll(waits.data(), waits.size(), -1) < 0 && errno != EINTR)
            waits.assign(waits.size(), pollfd{-1, 0, 0});
        // Called on each pass, whichever descriptor ended the wait, with false where nothing came
        // from the compositor.
        if (!session.afterWait(waits[0].revents & (POLLIN | POLLHUP | POLLERR)))
            break;
        // Only ends the loop after this pass, so entry changes and window lines that came with the
        // signal are still handled.
        stopped = (waits[1].revents & POLLIN) && stop.take();
        if ((waits[2].revents & POLLIN) && entry.take())
            keeping.read();
        windows.handle(waits, 3);
    }
    // Sent however the loop ended. sendAll already writes what it can, and flush makes one more
    // try before the windows are closed.
    windows.sendAll(keeper_link::encode(keeper_link::Bye{}));
    windows.flush();
    // Leaving the loop by a break keeps stopped false, which means the compositor's connection
    // ended; a protocol error, if there is one, tells why.
    if (stopped)
        say("the keeper ends: each output of Wayland display " + places.display +
            " takes back its own gamma");
    else if (const std::string error = session.protocolError(); !error.empty())
        say("the Wayland display " + places.display + " ended the keeper's connection (" + error +
            "); the keeper ends");
    else
        say("the Wayland display " + places.display + " is gone; the keeper ends");
    return 0;
}

} // namespace wayland_keeper
