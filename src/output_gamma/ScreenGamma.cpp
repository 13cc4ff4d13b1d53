// SPDX-License-Identifier: MIT
#include "output_gamma/ScreenGamma.h"

#include <xcb/xcbext.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sys/uio.h>

namespace output_gamma {

namespace {
// The extension's request and reply as the protocol lays them out; no xcb library of its own
// is packaged for it.
xcb_extension_t vidModeExtension = {"XFree86-VidModeExtension", 0};
constexpr std::uint8_t kGetGamma = 16;

struct GetGammaRequest {
    std::uint8_t majorOpcode;
    std::uint8_t minorOpcode;
    std::uint16_t length;
    std::uint16_t screen;
    std::uint8_t pad[26];
};
static_assert(sizeof(GetGammaRequest) == 32);

struct GetGammaReply {
    std::uint8_t responseType;
    std::uint8_t pad0;
    std::uint16_t sequence;
    std::uint32_t length;
    std::uint32_t red, green, blue; // the gamma times 10000
    std::uint8_t pad1[12];
};
static_assert(sizeof(GetGammaReply) == 32);
// The server's figure is the gamma times this.
constexpr float kGammaScale = 10000.0f;
} // namespace

std::optional<gamma_values::GammaTriple> readScreenGamma(xcb_connection_t *connection, int screen) {
    if (!connection || xcb_connection_has_error(connection))
        return std::nullopt;
    const xcb_query_extension_reply_t *extension =
        xcb_get_extension_data(connection, &vidModeExtension);
    if (!extension || !extension->present)
        return std::nullopt;
    GetGammaRequest request{};
    request.screen = std::uint16_t(screen);
    // xcb fills in the opcodes and the length, and needs two free places before the request.
    iovec parts[4] = {};
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    const xcb_protocol_request_t protocol = {1, &vidModeExtension, kGetGamma, 0};
    const unsigned sequence =
        xcb_send_request(connection, XCB_REQUEST_CHECKED, parts + 2, &protocol);
    xcb_generic_error_t *error = nullptr;
    const std::unique_ptr<GetGammaReply, decltype(&std::free)> reply(
        static_cast<GetGammaReply *>(xcb_wait_for_reply(connection, sequence, &error)), &std::free);
    std::free(error);
    if (!reply)
        return std::nullopt;
    return gamma_values::GammaTriple{float(reply->red) / kGammaScale,
                                     float(reply->green) / kGammaScale,
                                     float(reply->blue) / kGammaScale};
}

int screenNumberOf(xcb_connection_t *connection, xcb_window_t root) {
    int number = 0;
    for (xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
         screen.rem > 0; xcb_screen_next(&screen), ++number)
        if (screen.data->root == root)
            return number;
    return 0;
}

} // namespace output_gamma
