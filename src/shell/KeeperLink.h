// SPDX-License-Identifier: MIT
#pragma once

#include "keeper_client/KeeperConnection.h"
#include "keeper_client/KeeperView.h"
#include "keeper_link/Places.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

class QFileSystemWatcher;
class QSocketNotifier;

namespace shell {

// The window's link to the keeper of its Wayland session, which holds each output's gamma: the
// window connects to the keeper's socket, starts the keeper where none runs and connects once
// its socket appears, reads what the keeper tells of each output and sends it each change. It
// waits on the socket, the runtime folder and the started keeper with the event loop alone.
class KeeperLink : public QObject {
    Q_OBJECT
public:
    // How a keeper is started: `gammatune --keep`, this program's own path, unless a test gives
    // another command.
    struct Launch {
        QString program;
        QStringList arguments;
    };
    static Launch ownKeeper();

    enum class State {
        Waiting,     // for the keeper's socket
        Connected,   // to the keeper
        Ended,       // the keeper said bye or closed the connection
        Unreachable, // the socket cannot be had: `trouble` says why
    };
    enum class Trouble {
        None,
        Place,   // no runtime folder that only the user can reach
        Foreign, // the socket's keeper runs as another user
        Connect, // connecting failed otherwise
        Launch,  // the keeper could not be started
    };

    KeeperLink(keeper_link::Places places, Launch launch, QObject *parent = nullptr);
    ~KeeperLink() override;

    // Connects, or starts a keeper and waits for its socket.
    void start();
    // Sends the output (keeper_link::kEveryOutput: every output held) the gamma; false where
    // no keeper is connected.
    bool set(const std::string &output, gamma_values::GammaTriple gamma);

    State state() const { return state_; }
    const keeper_client::KeeperView &view() const { return view_; }
    // For Unreachable: why.
    Trouble trouble() const { return trouble_; }
    // Whether this window started the keeper, and whether that one ended before its socket
    // could be reached.
    bool launched() const { return launched_; }
    bool launchEnded() const { return launchEnded_; }
    const std::string &socketPath() const { return places_.socket; }

signals:
    // A line of the keeper's was read (the view already has it).
    void told(const keeper_link::KeeperLine &line);
    // The state changed.
    void stateChanged();

private:
    bool tryConnect();
    void launchKeeper();
    void watchFolder();
    void watchLaunched(qint64 pid);
    void readable();
    void writable();
    void lost();
    void setState(State state);
    void fail(Trouble trouble, const std::string &problem);

    keeper_link::Places places_;
    std::string folder_; // the runtime folder, watched for the socket
    Launch launch_;
    keeper_client::KeeperConnection connection_;
    keeper_client::KeeperView view_;
    State state_ = State::Waiting;
    Trouble trouble_ = Trouble::None;
    bool launched_ = false;
    bool launchEnded_ = false;
    std::unique_ptr<QSocketNotifier> reader_, writer_, launchedEnd_;
    QFileSystemWatcher *folderWatch_ = nullptr;
    int launchedFd_ = -1;
};

} // namespace shell
