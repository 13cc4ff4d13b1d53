// SPDX-License-Identifier: MIT
#pragma once

#include <xcb/xcb.h>

#include <string>

namespace gamma_keeper {

// The keeper's connection to its X display: one keeper a display, told by the ownership of a
// selection of the display's own (so that two keepers started at once leave one), and the
// RandR notifications of outputs and CRTCs that change.
class KeeperDisplay {
public:
    // Connects to `name` (empty: DISPLAY's).
    explicit KeeperDisplay(const std::string &name);
    ~KeeperDisplay();
    KeeperDisplay(const KeeperDisplay &) = delete;
    KeeperDisplay &operator=(const KeeperDisplay &) = delete;

    bool connected() const { return connection_ && !xcb_connection_has_error(connection_); }
    xcb_connection_t *connection() const { return connection_; }
    xcb_window_t root() const { return root_; }
    int fd() const { return xcb_get_file_descriptor(connection_); }

    // Takes the display's keeper selection; false where another keeper has it.
    bool claim();
    // Asks for the notifications of outputs and CRTCs that change; false without RandR.
    bool watchOutputs();

    // What the events that came tell.
    struct Events {
        bool outputsChanged = false;
        bool replaced = false; // another keeper took the selection
    };
    Events take();

private:
    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_window_t owner_ = XCB_NONE;
    xcb_atom_t selection_ = XCB_NONE;
    int screen_ = 0;
    std::uint8_t randrEvents_ = 0; // the first event number of RandR
};

} // namespace gamma_keeper
