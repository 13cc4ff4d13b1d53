// SPDX-License-Identifier: MIT
#include "output_gamma/RandrOutputs.h"

#include "output_gamma/EdidName.h"
#include "output_gamma/ScreenGamma.h"

#include <xcb/randr.h>
#include <xcb/xcbext.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace output_gamma {

namespace {
// A reply of xcb's, freed with free() as xcb asks.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
// A null reply, xcb's sign of failure, is fine here: unique_ptr does not call its deleter for
// null, and callers test the result.
template <typename T> Reply<T> owned(T *reply) {
    return Reply<T>(reply, &std::free);
}

// The EDID the server has for an output: its base block, in 32-bit units.
constexpr std::uint32_t kEdidUnits = 32;
constexpr std::string_view kEdidAtom = "EDID";

// What one output's listing asks of the server once its output info is known.
struct OutputRequests {
    // Cookies start zeroed; a sequence of 0 in `edid` marks a property that was never asked for,
    // as xcb numbers no sent request 0.
    xcb_randr_output_t output;
    Reply<xcb_randr_get_output_info_reply_t> info{nullptr, &std::free};
    xcb_randr_get_crtc_info_cookie_t crtc{};
    xcb_randr_get_crtc_gamma_size_cookie_t rampSize{};
    xcb_randr_get_output_property_cookie_t edid{};
};

// The name in the reply is not NUL-terminated, so its length must come from the reply too. The
// string is a copy and outlives `info`.
std::string nameOf(const xcb_randr_get_output_info_reply_t *info) {
    const auto *name = reinterpret_cast<const char *>(xcb_randr_get_output_info_name(info));
    return std::string(name, std::size_t(xcb_randr_get_output_info_name_length(info)));
}

std::string monitorNameOf(xcb_connection_t *connection,
                          xcb_randr_get_output_property_cookie_t cookie) {
    const auto reply = owned(xcb_randr_get_output_property_reply(connection, cookie, nullptr));
    // Format 8 means the property holds bytes. An output without the property answers with format
    // 0, and so gets an empty name.
    if (!reply || reply->format != 8)
        return {};
    return monitorNameFromEdid(xcb_randr_get_output_property_data(reply.get()),
                               std::size_t(xcb_randr_get_output_property_data_length(reply.get())));
}

// Copies the values, since they lie inside a reply that is freed when its owner goes out of scope.
std::vector<std::uint16_t> channel(const std::uint16_t *values, int length) {
    return std::vector<std::uint16_t>(values, values + length);
}
} // namespace

RandrOutputs::RandrOutputs(xcb_connection_t *connection, xcb_window_t root)
    : connection_(connection), root_(root),
      screen_(connection && !xcb_connection_has_error(connection) ? screenNumberOf(connection, root)
                                                                  : 0) {
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(connection_, &xcb_randr_id);
    if (!randr || !randr->present)
        return;
    // The server answers RandR 1.2's requests only to a client that said it knows them.
    const auto version = owned(xcb_randr_query_version_reply(
        connection_, xcb_randr_query_version(connection_, 1, 5), nullptr));
    // Version 1.2 is not enough: the current-resources and primary-output requests that list()
    // makes came with 1.3.
    present_ = version && (version->major_version > 1 || version->minor_version >= 3);
}

// Does not look at present_, unlike list() and names(): the screen-wide gamma is asked for whether
// or not RandR is there.
std::optional<gamma_values::GammaTriple> RandrOutputs::screenGamma() {
    return readScreenGamma(connection_, screen_);
}

// Works in stages, sending a whole batch of requests before reading its replies, so that the wait
// is about one round trip a stage and not several an output: first the resources, primary and EDID
// atom, then each output's info, then the CRTC, ramp size and EDID of those that are on.
std::vector<OutputInfo> RandrOutputs::list() {
    std::vector<OutputInfo> listed;
    if (!present_)
        return listed;
    const auto resourcesCookie = xcb_randr_get_screen_resources_current(connection_, root_);
    const auto primaryCookie = xcb_randr_get_output_primary(connection_, root_);
    // The 1 asks for the atom only if it exists already; where it does not, the reply holds
    // XCB_NONE and no EDID is requested below.
    const auto edidCookie = xcb_intern_atom(connection_, 1, kEdidAtom.size(), kEdidAtom.data());
    const auto resources =
        owned(xcb_randr_get_screen_resources_current_reply(connection_, resourcesCookie, nullptr));
    const auto primary =
        owned(xcb_randr_get_output_primary_reply(connection_, primaryCookie, nullptr));
    const auto edidAtom = owned(xcb_intern_atom_reply(connection_, edidCookie, nullptr));
    // Tested only after all three replies are taken, so that none is left queued on the
    // connection.
    if (!resources)
        return listed;
    const xcb_timestamp_t timestamp = resources->config_timestamp;
    // Points into `resources`, which must therefore live as long as `ids` is used.
    const xcb_randr_output_t *ids = xcb_randr_get_screen_resources_current_outputs(resources.get());
    const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());

    std::vector<xcb_randr_get_output_info_cookie_t> infoCookies;
    for (int i = 0; i < count; ++i)
        infoCookies.push_back(xcb_randr_get_output_info(connection_, ids[i], timestamp));
    std::vector<OutputRequests> on;
    for (int i = 0; i < count; ++i) {
        auto info = owned(xcb_randr_get_output_info_reply(connection_, infoCookies[i], nullptr));
        // An output without a CRTC is off or unplugged, and has no ramp to set. One whose info
        // failed is passed over as well.
        if (!info || info->crtc == XCB_NONE)
            continue;
        OutputRequests requests{ids[i]};
        requests.crtc = xcb_randr_get_crtc_info(connection_, info->crtc, timestamp);
        requests.rampSize = xcb_randr_get_crtc_gamma_size(connection_, info->crtc);
        if (edidAtom && edidAtom->atom != XCB_NONE)
            requests.edid = xcb_randr_get_output_property(connection_, ids[i], edidAtom->atom,
                                                          XCB_GET_PROPERTY_TYPE_ANY, 0, kEdidUnits,
                                                          false, false);
        // Moved last, because the requests above still read info->crtc.
        requests.info = std::move(info);
        on.push_back(std::move(requests));
    }
    // Every reply asked for is collected here, even for an output that is then left out, so
    // nothing stays behind in xcb's queue.
    for (OutputRequests &requests : on) {
        const auto crtc = owned(xcb_randr_get_crtc_info_reply(connection_, requests.crtc, nullptr));
        const auto size =
            owned(xcb_randr_get_crtc_gamma_size_reply(connection_, requests.rampSize, nullptr));
        OutputInfo output;
        output.name = nameOf(requests.info.get());
        if (requests.edid.sequence != 0)
            output.monitorName = monitorNameOf(connection_, requests.edid);
        output.id = requests.output;
        // Where the primary reply failed, no output is marked primary, and the list is still
        // given.
        output.primary = primary && primary->output == requests.output;
        output.crtc = requests.info->crtc;
        if (crtc) {
            output.mode = crtc->mode;
            output.x = crtc->x;
            output.y = crtc->y;
            output.width = crtc->width;
            output.height = crtc->height;
        }
        output.rampSize = size ? size->size : 0;
        // A size of 0 means the CRTC has no gamma ramp or its size could not be read; such an
        // output is not offered.
        if (crtc && output.rampSize > 0)
            listed.push_back(std::move(output));
    }
    return listed;
}

// Unlike list(), it keeps outputs without a CRTC, so the names of monitors that are off are found
// too.
std::vector<std::string> RandrOutputs::names() {
    std::vector<std::string> found;
    if (!present_)
        return found;
    const auto resources = owned(xcb_randr_get_screen_resources_current_reply(
        connection_, xcb_randr_get_screen_resources_current(connection_, root_), nullptr));
    if (!resources)
        return found;
    const xcb_randr_output_t *ids = xcb_randr_get_screen_resources_current_outputs(resources.get());
    const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
    std::vector<xcb_randr_get_output_info_cookie_t> cookies;
    // All are sent before the first reply is read, as in list(), for one wait in place of one an
    // output.
    for (int i = 0; i < count; ++i)
        cookies.push_back(
            xcb_randr_get_output_info(connection_, ids[i], resources->config_timestamp));
    for (const xcb_randr_get_output_info_cookie_t &cookie : cookies)
        if (const auto info = owned(xcb_randr_get_output_info_reply(connection_, cookie, nullptr)))
            found.push_back(nameOf(info.get()));
    return found;
}

// Waits for a round trip. It uses the CRTC noted when the output was listed, so an OutputInfo from
// before a change of the setup may name the wrong one.
std::optional<OutputRamp> RandrOutputs::ramp(const OutputInfo &output) {
    const auto reply = owned(xcb_randr_get_crtc_gamma_reply(
        connection_, xcb_randr_get_crtc_gamma(connection_, output.crtc), nullptr));
    if (!reply)
        return std::nullopt;
    OutputRamp ramp;
    ramp.red = channel(xcb_randr_get_crtc_gamma_red(reply.get()),
                       xcb_randr_get_crtc_gamma_red_length(reply.get()));
    ramp.green = channel(xcb_randr_get_crtc_gamma_green(reply.get()),
                         xcb_randr_get_crtc_gamma_green_length(reply.get()));
    ramp.blue = channel(xcb_randr_get_crtc_gamma_blue(reply.get()),
                        xcb_randr_get_crtc_gamma_blue_length(reply.get()));
    return ramp;
}

// The size sent is that of red, and xcb reads as many entries from each table, so green and blue
// must be at least as long.
void RandrOutputs::setRamp(const OutputInfo &output, const OutputRamp &ramp) {
    Sent sent{output.name, {}, {}};
    sent.set =
        xcb_randr_set_crtc_gamma_checked(connection_, output.crtc, std::uint16_t(ramp.size()),
                                         ramp.red.data(), ramp.green.data(), ramp.blue.data());
    // A set that succeeds has no reply of its own. The server handles a client's requests in
    // order, so the answer to this small request proves that the set before it has been dealt
    // with.
    sent.after = xcb_get_input_focus(connection_);
    // xcb buffers requests, and nothing here waits for a reply that would push them out; without
    // the flush the ramp could sit unsent.
    xcb_flush(connection_);
    sent_.push_back(std::move(sent));
}

// Takes the queue from its oldest entry on and never blocks. With nothing sent it returns an empty
// SetOutcome at once, not nullopt.
std::optional<SetOutcome> RandrOutputs::settled() {
    SetOutcome outcome;
    while (!sent_.empty()) {
        const Sent &sent = sent_.front();
        // Must come before the poll: on a broken connection xcb reports "no wait needed" with
        // neither reply nor error, which would pass for a ramp accepted. No more answers can come,
        // so the queue is emptied.
        if (xcb_connection_has_error(connection_)) {
            outcome = {sent.output, "the connection to the X server is lost"};
            sent_.clear();
            break;
        }
        void *reply = nullptr;
        xcb_generic_error_t *failed = nullptr;
        // Zero means no answer yet. The entry stays at the front, and a later call polls for it
        // again.
        if (!xcb_poll_for_reply(connection_, sent.after.sequence, &reply, &failed))
            return std::nullopt;
        // At most one of the two is set, and free() takes null. Their content is of no interest,
        // only that the answer came.
        std::free(reply);
        std::free(failed);
        // The server has answered the request after it: asking of the set waits for nothing.
        const auto error = owned(xcb_request_check(connection_, sent.set));
        if (error && outcome.error.empty())
            outcome = {sent.output, "the X server refused it (X error " +
                                        std::to_string(error->error_code) + ")"};
        // Ends the life of `sent`, a reference into the queue; the outcome holds its own copy of
        // the name.
        sent_.pop_front();
    }
    return outcome;
}

// Tells xcb to drop answers still due, which would otherwise pile up unread on the connection. The
// connection is not closed here, but it must still be open when this runs.
RandrOutputs::~RandrOutputs() {
    for (const Sent &sent : sent_) {
        xcb_discard_reply(connection_, sent.set.sequence);
        xcb_discard_reply(connection_, sent.after.sequence);
    }
}

} // namespace output_gamma
