// SPDX-License-Identifier: MIT
#include "wayland_gamma/GammaSession.h"

#include "wayland_gamma/GammaTable.h"

#include "gamma-control-client.h"
#include "xdg-output-client.h"

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <list>
#include <unistd.h>

namespace wayland_gamma {

namespace {
// Holds the gamma controls of a compositor's outputs over one Wayland connection. The registry's
// globals become Output entries; once an output's name is in, its control is asked for, and the
// answer goes to the listener. Silence and failures are settled by a round trip sent after them,
// which works because the compositor answers requests in order. The handlers run only while events
// are dispatched, in start(), beforeWait() and afterWait(), and share one State. A caller
// connects, runs start(), then repeats beforeWait(), a poll of fd() and afterWait().
constexpr std::uint32_t kOutputVersion = 4; // the first with the name event
// Version 2 is the first in which xdg-output sends a name. xdgDone also relies on xdg-output's own
// done event, which version 3 deprecates.
constexpr std::uint32_t kXdgOutputVersion = 2;

// Where an output's control stands.
enum class Control {
    Unnamed,  // its name is not known yet
    Nameless, // it has none to be known by: it is left alone
    Asked,    // get_gamma_control sent, no answer yet
    // The table's size is known: only in this state does set() send a table or keep one waiting.
    Held,
    Failing, // failed: told once a round trip shows the output is still there
    // Nothing leads out of this state: the output is asked for again only if it goes away and
    // comes back as a new global.
    Failed,
};

// The listeners get this entry's address as their data, so it must not move while its objects
// live. forget() destroys those objects and has to run before the entry is erased.
struct Output {
    GammaSession::State *session = nullptr;
    // The registry's number for the output, the only thing a removal names it by.
    std::uint32_t global = 0;
    // The version bound, not the one offered: it decides where the name comes from and how the
    // output is let go.
    std::uint32_t version = 0;
    wl_output *output = nullptr;
    zxdg_output_v1 *xdgOutput = nullptr;
    // Null before the control is asked for and again once it has failed.
    zwlr_gamma_control_v1 *control = nullptr;
    wl_callback *check = nullptr; // the round trip after a request or a failure
    // The round trip after the last table sent: until it is back, a newer gamma waits, the
    // last one asked winning, so that no more than one table an output is ever on its way.
    wl_callback *inFlight = nullptr;
    std::optional<gamma_values::GammaTriple> waiting;
    Control state = Control::Unnamed;
    // Stays true after a later failure, which is how controlFailed tells a control lost from one
    // never given.
    bool everHeld = false;
    // Limits an output that gets no answer to one second request.
    bool askedAgain = false;
    // Set once the first answer is in. Until then outputs() leaves the output out, set() does not
    // know it, and its going away is not told.
    bool told = false;
    OutputStatus status; // its name as soon as the compositor tells it
};
} // namespace

struct GammaSession::State {
    wl_display *display = nullptr;
    wl_registry *registry = nullptr;
    zwlr_gamma_control_manager_v1 *manager = nullptr;
    zxdg_output_manager_v1 *xdgManager = nullptr;
    // A list, since adding or erasing one output leaves the addresses of the others as they are.
    std::list<Output> outputs;
    SessionEvents *events = nullptr;
    // True between a prepared read and its end, by reading or cancelling; the destructor uses it
    // to end one left open.
    bool reading = false;
    bool listed = false; // the registry's first globals are all in
    std::string only;    // the one output to hold, where not all
    void ask(Output &output);
    void named(Output &output);
    void answered(Output &output);
    void askName(Output &output);
    void forget(Output &output);
    bool sendTable(Output &output, gamma_values::GammaTriple gamma);
};

namespace {
void checkAfter(Output &output);

// The size is the compositor's yes. The round trip sent with the request is still on its way and
// will find the state Held, so it changes nothing.
void controlSize(void *data, zwlr_gamma_control_v1 *, std::uint32_t size) {
    auto &output = *static_cast<Output *>(data);
    output.state = Control::Held;
    output.everHeld = true;
    output.status.held = true;
    output.status.size = size;
    output.session->answered(output);
}

// A failed control is of no more use and is destroyed at once. The listener is not told yet: the
// state waits at Failing until checkDone.
void controlFailed(void *data, zwlr_gamma_control_v1 *control) {
    auto &output = *static_cast<Output *>(data);
    zwlr_gamma_control_v1_destroy(control);
    output.control = nullptr;
    // A gamma still waiting has no control to go to. A table's round trip may still come back, and
    // then finds nothing to send.
    output.waiting.reset();
    output.status.held = false;
    // A failure with no size before it gives true; a size and then a failure gives false.
    output.status.failedAtOnce = !output.everHeld;
    output.state = Control::Failing;
    // An output that goes away fails its control first: a round trip tells whether it did.
    checkAfter(output);
}

const zwlr_gamma_control_v1_listener kControlListener = {controlSize, controlFailed};

// Settles what the round trip was sent for. Had the output been removed meanwhile, forget() would
// have destroyed this callback, so the entry is still valid here.
void checkDone(void *data, wl_callback *callback, std::uint32_t) {
    auto &output = *static_cast<Output *>(data);
    wl_callback_destroy(callback);
    output.check = nullptr;
    if (output.state == Control::Failing) {
        output.state = Control::Failed;
        output.session->answered(output);
    } else if (output.state == Control::Asked) {
        // No answer at all: wlroots before 0.17 fails the control that held the output, undoes
        // its gamma and leaves the newcomer's without a word; asked again, the output is free.
        zwlr_gamma_control_v1_destroy(output.control);
        output.control = nullptr;
        // After a second silence the output counts as failed, though the compositor never said so,
        // hence failedAtOnce is false.
        if (output.askedAgain) {
            output.status.failedAtOnce = false;
            output.state = Control::Failed;
            output.session->answered(output);
        } else {
            output.askedAgain = true;
            output.session->ask(output);
        }
    }
}

const wl_callback_listener kCheckListener = {checkDone};

// The compositor has handled the last table, so the newest waiting gamma may go. If 1.0 was sent
// and 1.1 and then 1.2 were asked for meanwhile, only 1.2 is sent now.
void tableDone(void *data, wl_callback *callback, std::uint32_t) {
    auto &output = *static_cast<Output *>(data);
    wl_callback_destroy(callback);
    output.inFlight = nullptr;
    if (output.waiting && output.state == Control::Held) {
        const gamma_values::GammaTriple gamma = *output.waiting;
        // Emptied before sending, or the next round trip would find the same gamma and send it
        // again without end.
        output.waiting.reset();
        output.session->sendTable(output, gamma);
    }
}

const wl_callback_listener kTableListener = {tableDone};

// One check an output at a time. The older callback is destroyed, since its answer may come before
// the events the new one has to wait for, and would settle a failure too early.
void checkAfter(Output &output) {
    if (output.check)
        wl_callback_destroy(output.check);
    output.check = wl_display_sync(output.session->display);
    wl_callback_add_listener(output.check, &kCheckListener, &output);
}

// These events are not needed, but libwayland aborts when an event arrives for an empty listener
// slot, so each has a function.
void outputGeometry(void *, wl_output *, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                    std::int32_t, const char *, const char *, std::int32_t) {}
void outputMode(void *, wl_output *, std::uint32_t, std::int32_t, std::int32_t, std::int32_t) {}
void outputScale(void *, wl_output *, std::int32_t) {}
void outputDescription(void *, wl_output *, const char *) {}
void outputName(void *data, wl_output *, const char *name) {
    static_cast<Output *>(data)->status.name = name ? name : "";
}
// The compositor sends done after a batch of changes. It comes again with later changes, which
// named() ignores once the control was asked for.
void outputDone(void *data, wl_output *) {
    auto &output = *static_cast<Output *>(data);
    output.session->named(output);
}
const wl_output_listener kOutputListener = {outputGeometry, outputMode, outputDone,
                                            outputScale,    outputName, outputDescription};

void xdgPosition(void *, zxdg_output_v1 *, std::int32_t, std::int32_t) {}
void xdgSize(void *, zxdg_output_v1 *, std::int32_t, std::int32_t) {}
void xdgDescription(void *, zxdg_output_v1 *, const char *) {}
void xdgName(void *data, zxdg_output_v1 *, const char *name) {
    auto &output = *static_cast<Output *>(data);
    // A name from wl_output takes precedence; this one only fills the gap.
    if (output.status.name.empty() && name)
        output.status.name = name;
}
void xdgDone(void *data, zxdg_output_v1 *) {
    auto &output = *static_cast<Output *>(data);
    output.session->named(output);
}
const zxdg_output_v1_listener kXdgOutputListener = {xdgPosition, xdgSize, xdgDone, xdgName,
                                                    xdgDescription};

// The globals come in no fixed order, so each branch also serves the objects that arrived before
// it.
void registryGlobal(void *data, wl_registry *registry, std::uint32_t global, const char *interface,
                    std::uint32_t version) {
    auto &session = *static_cast<GammaSession::State *>(data);
    if (std::strcmp(interface, wl_output_interface.name) == 0) {
        Output &output = session.outputs.emplace_back();
        output.session = &session;
        output.global = global;
        output.version = std::min(version, kOutputVersion);
        output.output = static_cast<wl_output *>(
            wl_registry_bind(registry, global, &wl_output_interface, output.version));
        wl_output_add_listener(output.output, &kOutputListener, &output);
        // During the first globals the xdg-output manager may still be to come; start() asks for
        // those names afterwards.
        if (session.listed)
            session.askName(output);
    } else if (std::strcmp(interface, zwlr_gamma_control_manager_v1_interface.name) == 0 &&
               !session.manager) {
        session.manager = static_cast<zwlr_gamma_control_manager_v1 *>(
            wl_registry_bind(registry, global, &zwlr_gamma_control_manager_v1_interface, 1));
        // Outputs whose name was in before this manager were left unasked by named(), so they get
        // their turn now.
        for (Output &output : session.outputs)
            if (output.state == Control::Nameless ||
                (output.state == Control::Unnamed && !output.status.name.empty()))
                session.named(output);
    } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0 &&
               !session.xdgManager) {
        session.xdgManager = static_cast<zxdg_output_manager_v1 *>(
            wl_registry_bind(registry, global, &zxdg_output_manager_v1_interface,
                             std::min(version, kXdgOutputVersion)));
        if (session.listed)
            for (Output &output : session.outputs)
                session.askName(output);
    }
}

void registryGlobalRemove(void *data, wl_registry *, std::uint32_t global) {
    auto &session = *static_cast<GammaSession::State *>(data);
    const auto gone =
        std::find_if(session.outputs.begin(), session.outputs.end(),
                     [global](const Output &output) { return output.global == global; });
    // The global was something other than an output, such as a manager, or was never entered here.
    if (gone == session.outputs.end())
        return;
    // Both are copied because erasing ends the entry. The listener is told last, so outputs() no
    // longer shows the output when it looks.
    const bool told = gone->told;
    const std::string name = gone->status.name;
    session.forget(*gone);
    session.outputs.erase(gone);
    if (told && session.events)
        session.events->outputGone(name);
}

const wl_registry_listener kRegistryListener = {registryGlobal, registryGlobalRemove};
} // namespace

// Where wl_output gives no name (before version 4), xdg-output may.
void GammaSession::State::askName(Output &output) {
    if (output.version >= 4 || output.xdgOutput || !xdgManager)
        return;
    output.xdgOutput = zxdg_output_manager_v1_get_xdg_output(xdgManager, output.output);
    zxdg_output_v1_add_listener(output.xdgOutput, &kXdgOutputListener, &output);
}

// The output's state is all in: with a name, its control is asked for once.
void GammaSession::State::named(Output &output) {
    // An output already asked for, held or failed is not asked for again, however many done events
    // follow. Nameless is let through because a name can still come late.
    if (output.state != Control::Unnamed && output.state != Control::Nameless)
        return;
    if (output.status.name.empty()) {
        // A name may still come through xdg-output, asked for after the first globals.
        if (output.version >= 4 || (listed && !xdgManager) || output.xdgOutput)
            output.state = Control::Nameless;
        return;
    }
    // Without a manager the output stays as it is until registryGlobal calls again. One that
    // `only` rules out is never asked for and so never told.
    if (manager && (only.empty() || only == output.status.name))
        ask(output);
}

// Needs the manager. The round trip goes out after the request, so if it comes back while the
// state is still Asked, the compositor gave no answer.
void GammaSession::State::ask(Output &output) {
    output.control = zwlr_gamma_control_manager_v1_get_gamma_control(manager, output.output);
    zwlr_gamma_control_v1_add_listener(output.control, &kControlListener, &output);
    output.state = Control::Asked;
    checkAfter(output);
}

void GammaSession::State::answered(Output &output) {
    // Set before the call, so that a listener calling outputs() or set() from within it finds this
    // output.
    output.told = true;
    if (events)
        events->outputAnswered(output.status);
}

// Expects a held output with no table in flight, as a second call would overwrite the callback
// still awaited. When no file can be made, nothing is sent.
bool GammaSession::State::sendTable(Output &output, gamma_values::GammaTriple gamma) {
    const int fd = tableFile(gammaTable(output.status.size, gamma));
    if (fd < 0)
        return false;
    zwlr_gamma_control_v1_set_gamma(output.control, fd);
    // libwayland duplicates the descriptor when it queues the request, so this one can be closed
    // before the flush.
    close(fd);
    output.inFlight = wl_display_sync(display);
    wl_callback_add_listener(output.inFlight, &kTableListener, &output);
    // Sent at once, so that whoever is told of it next knows it is on its way.
    wl_display_flush(display);
    return true;
}

// Ends every object that could still call back with this entry, the xdg-output before the output
// it was made from. The pointers are left dangling, so the entry must be dropped next. Destroying
// a held control makes the compositor restore the original gamma.
void GammaSession::State::forget(Output &output) {
    if (output.check)
        wl_callback_destroy(output.check);
    if (output.inFlight)
        wl_callback_destroy(output.inFlight);
    if (output.control)
        zwlr_gamma_control_v1_destroy(output.control);
    if (output.xdgOutput)
        zxdg_output_v1_destroy(output.xdgOutput);
    // The release request exists only from a certain version on; for an older output just the
    // client's side is destroyed.
    if (output.version >= WL_OUTPUT_RELEASE_SINCE_VERSION)
        wl_output_release(output.output);
    else
        wl_output_destroy(output.output);
}

GammaSession::GammaSession(const std::string &display, const std::string &onlyOutput)
    : state_(std::make_unique<State>()) {
    state_->only = onlyOutput;
    // A null name makes libwayland use WAYLAND_DISPLAY. On failure the display stays null, which
    // connected() reports as false.
    state_->display = wl_display_connect(display.empty() ? nullptr : display.c_str());
    if (!state_->display)
        return;
    state_->registry = wl_display_get_registry(state_->display);
    wl_registry_add_listener(state_->registry, &kRegistryListener, state_.get());
}

// A prepared read is ended first, then the objects go before their connection. The flush sends the
// last requests, which disconnecting alone would not do.
GammaSession::~GammaSession() {
    if (!state_->display)
        return;
    if (state_->reading)
        wl_display_cancel_read(state_->display);
    for (Output &output : state_->outputs)
        state_->forget(output);
    if (state_->manager)
        zwlr_gamma_control_manager_v1_destroy(state_->manager);
    if (state_->xdgManager)
        zxdg_output_manager_v1_destroy(state_->xdgManager);
    wl_registry_destroy(state_->registry);
    wl_display_flush(state_->display);
    wl_display_disconnect(state_->display);
}

bool GammaSession::connected() const {
    // The error is fatal and stays set, so a connection once lost never counts as connected again.
    return state_->display && wl_display_get_error(state_->display) == 0;
}

// Answers that came before a listener was set are not repeated to it; outputs() still lists them.
void GammaSession::listen(SessionEvents *events) {
    state_->events = events;
}

bool GammaSession::start() {
    if (!state_->display || wl_display_roundtrip(state_->display) < 0)
        return false;
    // The first round trip brought the globals in. From here on new outputs ask for their names as
    // they arrive.
    state_->listed = true;
    for (Output &output : state_->outputs) {
        state_->askName(output);
        state_->named(output);
    }
    // An output that has a name but is still Unnamed does not count: it waits for a manager or is
    // ruled out by `only`, and no further round would change that.
    const auto unsettled = [this] {
        return std::any_of(state_->outputs.begin(), state_->outputs.end(), [](const Output &o) {
            return o.state == Control::Asked || o.state == Control::Failing ||
                   (o.state == Control::Unnamed && o.status.name.empty() &&
                    (o.version >= 4 || o.xdgOutput));
        });
    };
    // Names, then the controls' answers, then the round trips after a failure: a few rounds.
    for (int round = 0; round < 8; ++round) {
        if (wl_display_roundtrip(state_->display) < 0)
            return false;
        // Nameless does not count as unsettled, and named() may have set it above before the names
        // were in, so a second round always runs.
        if (!unsettled() && round >= 1)
            break;
    }
    return connected();
}

bool GammaSession::hasManager() const {
    return state_->manager != nullptr;
}

std::vector<OutputStatus> GammaSession::outputs() const {
    std::vector<OutputStatus> answered;
    for (const Output &output : state_->outputs)
        if (output.told)
            answered.push_back(output.status);
    return answered;
}

// Several outputs may share a name, so the loop goes on after a match. An output not yet answered
// counts as unknown.
GammaSession::SetOutcome GammaSession::set(const std::string &name,
                                           gamma_values::GammaTriple gamma) {
    SetOutcome outcome = SetOutcome::UnknownOutput;
    for (Output &output : state_->outputs) {
        if (output.status.name != name || !output.told)
            continue;
        if (output.state != Control::Held) {
            // NotHeld replaces only UnknownOutput: with one output held and another of the same
            // name failed, the outcome is Set in either order.
            outcome = outcome == SetOutcome::UnknownOutput ? SetOutcome::NotHeld : outcome;
            continue;
        }
        if (output.inFlight)
            output.waiting = gamma;
        else if (!state_->sendTable(output, gamma))
            return SetOutcome::NoTable;
        // Records the gamma asked for, even while its table still waits behind the one in flight.
        output.status.set = gamma;
        outcome = SetOutcome::Set;
    }
    return outcome;
}

int GammaSession::fd() const {
    // poll() ignores a negative descriptor, so -1 does no harm there.
    return state_->display ? wl_display_get_fd(state_->display) : -1;
}

bool GammaSession::beforeWait() {
    if (!connected())
        return false;
    // Preparing a read fails while events are queued. They are handled first, or the caller would
    // sleep with events already in hand.
    while (wl_display_prepare_read(state_->display) != 0)
        if (wl_display_dispatch_pending(state_->display) < 0)
            return false;
    state_->reading = true;
    // Flushed after the dispatching, so that requests made by the handlers go out too. EAGAIN
    // means only that the socket is full: the rest stays buffered for a later flush.
    if (wl_display_flush(state_->display) < 0 && errno != EAGAIN) {
        wl_display_cancel_read(state_->display);
        state_->reading = false;
        return false;
    }
    return true;
}

bool GammaSession::afterWait(bool readable) {
    if (state_->reading) {
        // Cleared before reading, since the read is over even when it fails, and the destructor
        // must not cancel it again.
        state_->reading = false;
        if (readable) {
            if (wl_display_read_events(state_->display) < 0)
                return false;
        } else
            wl_display_cancel_read(state_->display);
    }
    return wl_display_dispatch_pending(state_->display) >= 0;
}

std::string GammaSession::protocolError() const {
    // Only EPROTO comes with a code, an interface and an object; a connection that broke otherwise
    // gives an empty string.
    if (!state_->display || wl_display_get_error(state_->display) != EPROTO)
        return {};
    const wl_interface *interface = nullptr;
    std::uint32_t id = 0;
    const std::uint32_t code = wl_display_get_protocol_error(state_->display, &interface, &id);
    return std::string("protocol error ") + std::to_string(code) + " on " +
           (interface ? interface->name : "the display") + " " + std::to_string(id);
}

// The session keeps ownership: the pointer ends with it, and is null if connecting failed.
wl_display *GammaSession::display() const {
    return state_->display;
}

} // namespace wayland_gamma
