// SPDX-License-Identifier: MIT
#include "KeeperLink.h"

#include "KeeperStart.h"

#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/syscall.h>
#include <unistd.h>

namespace shell {

// Links the window to the keeper over a local socket, carrying gamma changes out and the keeper's
// lines back. start() tries the socket, and where nothing answers it watches the folder and
// launches the program; a change in the folder or the end of that process leads back to
// tryConnect(). Once connected, two notifiers on the descriptor drive readable() and writable(),
// until lost() drops them and returns to watching the folder. Receivers follow all this through
// stateChanged().
KeeperLink::Launch KeeperLink::ownKeeper() {
    return {QCoreApplication::applicationFilePath(), {QStringLiteral("--keep")}};
}

// The folder is cut from the member, since the parameter has been moved from by then, so places_
// has to be declared before folder_. A socket at /a/b.sock gives /a.
KeeperLink::KeeperLink(keeper_link::Places places, Launch launch, QObject *parent)
    : QObject(parent), places_(std::move(places)),
      folder_(places_.socket.substr(0, places_.socket.rfind('/'))), launch_(std::move(launch)) {}

KeeperLink::~KeeperLink() {
    // The notifier goes before the descriptor it watches is closed. The keeper itself is left
    // running.
    launchedEnd_.reset();
    if (launchedFd_ >= 0)
        ::close(launchedFd_);
}

void KeeperLink::start() {
    if (!places_.found()) {
        fail(Trouble::Place, "gammatune: no place for the keeper's socket: " + places_.refusal);
        return;
    }
    if (tryConnect())
        return;
    // tryConnect() returns false for a failure too, and the state tells the two apart: only an
    // absent socket leads to a launch.
    if (state_ == State::Unreachable)
        return;
    // Watched before the keeper starts, so that its socket cannot appear unseen.
    watchFolder();
    launchKeeper();
    // Finds a keeper that has bound its socket by now; a slower one is met through the folder
    // watch.
    tryConnect();
}

bool KeeperLink::tryConnect() {
    int error = 0;
    switch (connection_.open(places_.socket, geteuid(), &error)) {
    case keeper_client::KeeperConnection::Opened::Yes:
        break;
    case keeper_client::KeeperConnection::Opened::Absent:
        return false;
    case keeper_client::KeeperConnection::Opened::Foreign:
        fail(Trouble::Foreign, "gammatune: the keeper's socket " + places_.socket +
                                   " is served by another user; the window does not speak to it");
        return false;
    case keeper_client::KeeperConnection::Opened::Failed:
        fail(Trouble::Connect, "gammatune: cannot connect to the keeper's socket " +
                                   places_.socket + ": " + std::strerror(error));
        return false;
    }
    delete folderWatch_;
    folderWatch_ = nullptr;
    view_.clear();
    trouble_ = Trouble::None;
    launchEnded_ = false;
    reader_ = std::make_unique<QSocketNotifier>(connection_.fd(), QSocketNotifier::Read);
    connect(reader_.get(), &QSocketNotifier::activated, this, &KeeperLink::readable);
    writer_ = std::make_unique<QSocketNotifier>(connection_.fd(), QSocketNotifier::Write);
    // A socket with room in its buffer counts as writable, so this notifier would fire on each
    // pass of the event loop if it were on with nothing to send.
    writer_->setEnabled(false);
    connect(writer_.get(), &QSocketNotifier::activated, this, &KeeperLink::writable);
    qInfo("gammatune: connected to the keeper at %s", places_.socket.c_str());
    setState(State::Connected);
    return true;
}

// The runtime folder changes when the keeper binds its socket there: each change is a moment
// to try again, and no timer is needed.
void KeeperLink::watchFolder() {
    if (folderWatch_)
        return;
    folderWatch_ = new QFileSystemWatcher(this);
    folderWatch_->addPath(QString::fromStdString(folder_));
    connect(folderWatch_, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (state_ != State::Connected)
            tryConnect();
    });
}

void KeeperLink::launchKeeper() {
    // Once a start has succeeded it is not repeated, even after that keeper ends. An empty program
    // means that none is launched.
    if (launched_ || launch_.program.isEmpty())
        return;
    const std::optional<qint64> pid = startKeeperProgram(launch_.program, launch_.arguments);
    launched_ = pid.has_value();
    if (!launched_) {
        fail(Trouble::Launch, "gammatune: cannot start the keeper " + launch_.program.toStdString());
        return;
    }
    qInfo("gammatune: started the keeper: %s %s", qPrintable(launch_.program),
          qPrintable(launch_.arguments.join(QLatin1Char(' '))));
    watchLaunched(*pid);
}

// A keeper that ends before its socket can be reached (it found no compositor, or another
// keeper took the session) is told of through a pidfd, which the event loop waits on.
void KeeperLink::watchLaunched(qint64 pid) {
    launchedFd_ = int(syscall(SYS_pidfd_open, pid_t(pid), 0));
    // Without a pidfd the keeper's early end goes unnoticed, but the folder watch still finds its
    // socket.
    if (launchedFd_ < 0)
        return;
    launchedEnd_ = std::make_unique<QSocketNotifier>(launchedFd_, QSocketNotifier::Read);
    connect(launchedEnd_.get(), &QSocketNotifier::activated, this, [this] {
        launchedEnd_.reset();
        ::close(launchedFd_);
        launchedFd_ = -1;
        // One last try, as the keeper that took the session may be reachable; launchEnded_ is set
        // only when this fails.
        if (state_ == State::Connected || tryConnect())
            return;
        launchEnded_ = true;
        emit stateChanged();
    });
}

bool KeeperLink::set(const std::string &output, gamma_values::GammaTriple gamma) {
    if (state_ != State::Connected)
        return false;
    if (!connection_.send(keeper_link::encode(keeper_link::WindowLine(keeper_link::Set{output, gamma})))) {
        lost();
        return false;
    }
    // Bytes the socket did not take at once are left to writable(), which turns the notifier off
    // again when none remain.
    writer_->setEnabled(connection_.pending());
    view_.sent(output, gamma);
    return true;
}

void KeeperLink::readable() {
    std::vector<std::string> lines;
    const bool open = connection_.readLines(lines);
    // Lines that arrived before the connection closed are still handled, so lost() waits until
    // after the loop.
    for (const std::string &line : lines) {
        const std::optional<keeper_link::KeeperLine> event = keeper_link::parseKeeperLine(line);
        if (!event) {
            qWarning("gammatune: the keeper sent a line the window does not know: %s",
                     line.c_str());
            continue;
        }
        view_.take(*event);
        emit told(*event);
        if (std::holds_alternative<keeper_link::Bye>(*event)) {
            lost();
            return;
        }
        // A receiver of told() may have called set(), whose failed send ends the connection; the
        // remaining lines are then dropped.
        if (state_ != State::Connected)
            return;
    }
    if (!open)
        lost();
}

void KeeperLink::writable() {
    if (!connection_.flush()) {
        lost();
        return;
    }
    writer_->setEnabled(connection_.pending());
}

// The keeper ended: the compositor gives each output its original gamma back. A keeper that
// starts again later (its socket appears) is connected to again.
void KeeperLink::lost() {
    reader_.reset();
    writer_.reset();
    connection_.close();
    qInfo("gammatune: the keeper has ended; the compositor gives each output its original gamma "
          "back");
    setState(State::Ended);
    watchFolder();
}

void KeeperLink::fail(Trouble trouble, const std::string &problem) {
    // Set before the state, so that receivers of stateChanged() can already read the reason.
    trouble_ = trouble;
    qWarning("%s", problem.c_str());
    setState(State::Unreachable);
}

void KeeperLink::setState(State state) {
    state_ = state;
    emit stateChanged();
}

} // namespace shell
