// SPDX-License-Identifier: MIT
#include "gamma_keeper/KeeperDisplay.h"

#include <xcb/randr.h>

#include <cstdlib>
#include <memory>

namespace gamma_keeper {

namespace {
// Holds one xcb connection and two things built on it: a selection that marks one process as the
// display's keeper, and RandR events passed on into an OutputChanges. claim and watchOutputs send
// requests with the root window found by the constructor, so both need a connected object. take
// then empties the event queue without waiting, and reports the loss of the selection as well.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> owned(T *reply) {
    return Reply<T>(reply, &std::free);
}
} // namespace

KeeperDisplay::KeeperDisplay(const std::string &name)
    : connection_(xcb_connect(name.empty() ? nullptr : name.c_str(), &screen_)) {
    if (!connected())
        return;
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int n = screen_; n > 0 && screen.rem > 0; --n)
        xcb_screen_next(&screen);
    if (screen.rem > 0)
        root_ = screen.data->root;
}

KeeperDisplay::~KeeperDisplay() {
    // xcb_connect returns an object even where it fails, so a connection in error is released here
    // too. Closing the connection also destroys the owner window, which frees the selection for
    // the next keeper.
    if (connection_)
        xcb_disconnect(connection_);
}

bool KeeperDisplay::claim() {
    const std::string name = "_GAMMATUNE_KEEPER_S" + std::to_string(screen_);
    const auto atom = owned(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::uint16_t(name.size()), name.c_str()),
        nullptr));
    if (!atom || root_ == XCB_NONE)
        return false;
    selection_ = atom->atom;
    const auto before = owned(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, selection_), nullptr));
    // A missing reply counts as a refusal, just as an owner already there does.
    if (!before || before->owner != XCB_NONE)
        return false;
    // A window of its own, never shown, to own the selection.
    owner_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, owner_, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(connection_, owner_, selection_, XCB_CURRENT_TIME);
    // Two keepers can both find no owner above, and the later request then wins. A keeper
    // overtaken by now sees the other's window here and gives up; one overtaken after this reply
    // gets a SelectionClear, which take reports.
    const auto after = owned(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, selection_), nullptr));
    return after && after->owner == owner_;
}

bool KeeperDisplay::watchOutputs() {
    // This reply belongs to xcb's own cache, so unlike the others it must not be freed.
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(connection_, &xcb_randr_id);
    if (!randr || !randr->present)
        return false;
    randrEvents_ = randr->first_event;
    xcb_randr_select_input(connection_, root_,
                           XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE | XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE);
    xcb_flush(connection_);
    return true;
}

bool KeeperDisplay::take(OutputChanges &changes) {
    bool replaced = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection_)) {
        // The top bit only marks an event sent by another client, so it is masked off before the
        // types are compared.
        const std::uint8_t type = event->response_type & 0x7f;
        if (randrEvents_ != 0 && type == randrEvents_ + XCB_RANDR_NOTIFY) {
            const auto *notice = reinterpret_cast<const xcb_randr_notify_event_t *>(event);
            if (notice->subCode == XCB_RANDR_NOTIFY_OUTPUT_CHANGE)
                changes.outputChanged(notice->u.oc.output, notice->u.oc.crtc);
            else if (notice->subCode == XCB_RANDR_NOTIFY_CRTC_CHANGE)
                changes.crtcChanged(notice->u.cc.crtc);
        } else if (type == XCB_SELECTION_CLEAR) {
            // The loop goes on, so that the events behind this one are still taken and freed.
            replaced = true;
        }
        std::free(event);
    }
    return replaced;
}

} // namespace gamma_keeper
