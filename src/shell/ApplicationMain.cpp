// SPDX-License-Identifier: MIT
#include "ApplicationMain.h"

#include "CommandLine.h"
#include "LoadedInterface.h"
#include "NoExtensionIconStyle.h"
#include "Translations.h"

#include "keeper_link/Places.h"

#include <QApplication>
#include <QDir>
#include <QLocale>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace shell {

namespace {
// A launcher that set SIGCHLD to be ignored passes that on through exec; the system would then
// reap every command unseen, and no command's outcome could be learnt.
void takeDefaultChildSignal() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(SIGCHLD, &action, nullptr);
}
} // namespace

int applicationMain(int argc, char **argv) {
    // A WAYLAND_DISPLAY left over from a session that ended names no compositor: this is then
    // no Wayland session, and the window and the keeper work on X.
    const char *waylandDisplay = std::getenv("WAYLAND_DISPLAY");
    const bool compositorThere =
        keeper_link::waylandSession(waylandDisplay, std::getenv("XDG_RUNTIME_DIR"));
    const CommandLine line = readCommandLine(argc, argv, std::getenv("QT_QPA_PLATFORM"),
                                             compositorThere ? waylandDisplay : nullptr);
    if (line.ask == CommandLine::Ask::Help) {
        std::fputs(helpText().c_str(), stdout);
        return 0;
    }
    if (line.ask == CommandLine::Ask::Version) {
        std::fputs(versionText().c_str(), stdout);
        return 0;
    }
    if (!line.problem.empty()) {
        std::fprintf(stderr, "%s\n", line.problem.c_str());
        return 2;
    }
    if (line.ask == CommandLine::Ask::Keep) {
        std::fprintf(stderr, "%s\n", runKeeper(line.display).c_str());
        return 1;
    }
    // xgamma, a child, opens DISPLAY: it is to be the display the window is put on.
    if (!line.display.empty())
        setenv("DISPLAY", line.display.c_str(), 1);
    if (line.opensX) {
        if (const auto problem = displayProblem(line.display, std::getenv("DISPLAY"))) {
            std::fprintf(stderr, "%s\n", problem->c_str());
            return 1;
        }
    }
    takeDefaultChildSignal();
    // On a Wayland session the keeper holds the gamma and the window asks it; elsewhere xgamma
    // answers while Qt connects to the display and builds the window, rather than after. An X
    // display named on the command line is where everything goes, on any session.
    const bool wayland = compositorThere && line.display.empty();
    if (!wayland && line.opensX)
        setenv("QT_QPA_PLATFORM", "xcb", 0);
    std::optional<gamma_control::PendingQuery> query;
    if (!wayland)
        query.emplace();
    QApplication application(argc, argv);
    // The application name is also the window's WM_CLASS on X11, which the desktop entry's
    // StartupWMClass names, so task bars find the entry and its icon. The desktop file name is
    // for Wayland and for portals; Qt's X11 plugin does not publish it. The icon is not loaded
    // here: looking it up in the icon theme costs more than the rest of start-up.
    QApplication::setApplicationName(QStringLiteral("gammatune"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.gammatune.gammatune"));
    installTranslations(application, QLocale::system());
    QApplication::setStyle(new NoExtensionIconStyle);
    config_save::ConfigPlaces places = config_save::systemConfigPlaces();
    places.logFolders.push_back(QDir::homePath().toStdString() + "/.local/share/xorg");
    std::unique_ptr<KeeperLink> keeper;
    if (wayland)
        keeper = std::make_unique<KeeperLink>(
            keeper_link::keeperPlaces(std::getenv("XDG_RUNTIME_DIR"),
                                      std::getenv("WAYLAND_DISPLAY"), geteuid()),
            KeeperLink::ownKeeper());
    LoadedInterface loaded(std::move(places), login_entry::currentUser(), std::move(query),
                           save_client::installedSaver(), wayland ? nullptr : displayOutputs(),
                           std::move(keeper));
    loaded.window.show();
    return QApplication::exec();
}

} // namespace shell
