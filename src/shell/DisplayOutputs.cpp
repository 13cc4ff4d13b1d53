// SPDX-License-Identifier: MIT
#include "DisplayOutputs.h"

#include "output_gamma/RandrOutputs.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

namespace shell {

std::unique_ptr<output_gamma::Outputs> displayOutputs() {
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || !x11->display())
        return nullptr;
    // The window is on the display's default screen, the one its name gives (":0.1" the second).
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int n = XDefaultScreen(x11->display()); n > 0 && screen.rem > 0; --n)
        xcb_screen_next(&screen);
    if (screen.rem == 0)
        return nullptr;
    return std::make_unique<output_gamma::RandrOutputs>(connection, screen.data->root);
}

} // namespace shell
