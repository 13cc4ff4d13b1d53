// SPDX-License-Identifier: MIT
#include "DisplayOutputs.h"

#include "output_gamma/RandrOutputs.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

#include <cstdlib>

namespace shell {

namespace {
// RandR over a connection of the window's own to the display Qt is on. Qt's connection is read
// by Qt's own thread, which takes the server's answers off its socket where the window could
// not wait for them; on this one nobody else reads, so the window waits on its descriptor.
class OwnConnectionOutputs : public output_gamma::Outputs {
public:
    OwnConnectionOutputs(xcb_connection_t *connection, xcb_window_t root)
        : connection_(connection), randr_(connection, root) {}

    std::vector<output_gamma::OutputInfo> list() override { return randr_.list(); }
    std::optional<output_gamma::OutputRamp> ramp(const output_gamma::OutputInfo &output) override {
        return randr_.ramp(output);
    }
    void setRamp(const output_gamma::OutputInfo &output,
                 const output_gamma::OutputRamp &ramp) override {
        randr_.setRamp(output, ramp);
    }
    std::optional<output_gamma::SetOutcome> settled() override {
        // No events are asked for here; an error of a request whose reply was read is queued as
        // one, and goes.
        while (xcb_generic_event_t *event = xcb_poll_for_queued_event(connection_.get()))
            std::free(event);
        return randr_.settled();
    }
    int answerDescriptor() const override { return xcb_get_file_descriptor(connection_.get()); }
    std::optional<gamma_values::GammaTriple> screenGamma() override { return randr_.screenGamma(); }
    std::vector<std::string> names() override { return randr_.names(); }

private:
    struct Disconnect {
        void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
    };
    // Declared first, so that it closes after the outputs have let go of their requests.
    std::unique_ptr<xcb_connection_t, Disconnect> connection_;
    output_gamma::RandrOutputs randr_;
};
} // namespace

std::unique_ptr<output_gamma::Outputs> displayOutputs() {
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return nullptr;
    // The window is on the display's default screen, the one its name gives (":0.1" the second).
    int number = 0;
    xcb_connection_t *connection = xcb_connect(XDisplayString(x11->display()), &number);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; number > 0 && screen.rem > 0; --number)
        xcb_screen_next(&screen);
    if (screen.rem == 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::make_unique<OwnConnectionOutputs>(connection, screen.data->root);
}

} // namespace shell
