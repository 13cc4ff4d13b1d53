// SPDX-License-Identifier: MIT
#include "NoExtensionIconStyle.h"

namespace shell {

QIcon NoExtensionIconStyle::standardIcon(StandardPixmap which, const QStyleOption *option,
                                         const QWidget *widget) const {
    // Both buttons get a null icon before the base style is asked, so the base style loads nothing
    // for them.
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
        return {};
    return QProxyStyle::standardIcon(which, option, widget);
}

} // namespace shell
