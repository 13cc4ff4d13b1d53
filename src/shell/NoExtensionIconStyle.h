// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace shell {

// The desktop's own style, but for the icon of a tool bar's or menu bar's extension button, the
// "»" that shows only where the bar is too narrow for all it holds. QMenuBar asks for that icon
// when it is made, and loading it reads a PNG file: the PNG decoder and the image reader cost a
// third of a MiB at start-up, for a button the window's one menu never needs. The button is left
// without an icon.
class NoExtensionIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace shell
