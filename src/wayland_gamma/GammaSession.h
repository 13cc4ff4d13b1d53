// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_values/GammaTriple.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct wl_display;

namespace wayland_gamma {

// Where an output's gamma control stands once the compositor answered it.
struct OutputStatus {
    std::string name; // wl_output's name (version 4), else xdg-output's
    bool held = false;
    std::uint32_t size = 0; // held: the table's entries a channel
    // Not held: the compositor failed the control at once (the output has no gamma table, or
    // another program holds it: the protocol does not tell which), rather than after it was
    // held (another program took it, on wlroots before 0.17).
    bool failedAtOnce = false;
    std::optional<gamma_values::GammaTriple> set; // the gamma last set there
};

// What the session tells as the compositor answers.
class SessionEvents {
public:
    virtual ~SessionEvents() = default;
    // A named output's control was answered (held or failed), or failed later.
    virtual void outputAnswered(const OutputStatus &status) = 0;
    // An output that was answered went away.
    virtual void outputGone(const std::string &name) = 0;
};

// One connection to a Wayland compositor, holding the gamma control of each output it offers,
// one each, as they come and go. Tables go through sealed memory files. It never waits of its
// own: the caller polls fd() between beforeWait() and afterWait().
class GammaSession {
public:
    // Connects to `display` (empty: WAYLAND_DISPLAY's), to hold every output's control, or
    // `onlyOutput`'s alone where that is given.
    explicit GammaSession(const std::string &display, const std::string &onlyOutput = {});
    ~GammaSession();
    GammaSession(const GammaSession &) = delete;
    GammaSession &operator=(const GammaSession &) = delete;

    bool connected() const;
    void listen(SessionEvents *events);
    // Round trips until each output there has its name and its control's answer; false where
    // the connection failed.
    bool start();
    bool hasManager() const;
    // The outputs whose control was answered, in the order the compositor offered them.
    std::vector<OutputStatus> outputs() const;

    enum class SetOutcome { Set, UnknownOutput, NotHeld, NoTable };
    // Sends the table of `gamma` to every held output of that name, at once; where the
    // compositor has not yet taken the last one, once it has (a newer gamma replacing it).
    SetOutcome set(const std::string &name, gamma_values::GammaTriple gamma);

    int fd() const;
    // Handles what came and sends what is asked, before the caller polls fd() for reading;
    // false where the connection ended.
    bool beforeWait();
    // After the poll: reads what came where `readable`, and handles it.
    bool afterWait(bool readable);
    // The protocol error that ended the connection, in one English line; empty for none.
    std::string protocolError() const;
    wl_display *display() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

} // namespace wayland_gamma
