// SPDX-License-Identifier: MIT
#include "ApplicationMain.h"

#include "LoadedInterface.h"

#include <QApplication>

namespace shell {

int applicationMain(int argc, char **argv) {
    // xgamma answers while Qt connects to the display and builds the window, rather than after.
    gammactl::PendingQuery query;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("gammatune"));
    // Lets the desktop match the window to its entry, and so to its icon. The icon is not
    // loaded here: looking it up in the icon theme costs more than the rest of start-up.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.gammatune.gammatune"));
    LoadedInterface loaded(config::systemConfigPaths(), config::currentUser(), std::move(query));
    loaded.window.show();
    return QApplication::exec();
}

} // namespace shell
