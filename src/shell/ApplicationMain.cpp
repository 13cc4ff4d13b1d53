#include "ApplicationMain.h"

#include "LoadedInterface.h"

#include <QApplication>

namespace shell {

int applicationMain(int argc, char **argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("gammatune"));
    LoadedInterface loaded;
    loaded.window.show();
    return QApplication::exec();
}

} // namespace shell
