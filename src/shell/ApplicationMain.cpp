#include "ApplicationMain.h"

#include "LoadedInterface.h"

#include <QApplication>
#include <QIcon>

namespace shell {

int applicationMain(int argc, char **argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("gammatune"));
    // Lets the desktop match the window to its entry and icon, once the package is installed.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.gammatune.gammatune"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.gammatune.gammatune")));
    LoadedInterface loaded;
    loaded.window.show();
    return QApplication::exec();
}

} // namespace shell
