// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_keeper/OutputChanges.h"

#include <xcb/xcb.h>

#include <string>

namespace gamma_keeper {

// The keeper's connection to its X display: one keeper a display, told by the ownership of a
// selection of the display's own (so that two keepers started at once leave one), and the
// RandR notifications of outputs and CRTCs that change, with what each carries.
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

    // Takes the events that came, each RandR notification into `changes`, in order; true
    // where another keeper took the selection.
    bool take(OutputChanges &changes);

private:
    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_window_t owner_ = XCB_NONE;
    xcb_atom_t selection_ = XCB_NONE;
    int screen_ = 0;
    std::uint8_t randrEvents_ = 0; // the first event number of RandR
};

} // namespace gamma_keeper
