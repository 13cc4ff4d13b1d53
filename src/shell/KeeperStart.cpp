// SPDX-License-Identifier: MIT
#include "KeeperStart.h"

#include <QProcess>

namespace shell {

// Launches a keeper as a detached process and hands back its process id; startKeeper goes through
// it, drops the id and only logs a failure, so its caller never learns of one.
std::optional<qint64> startKeeperProgram(const QString &program, const QStringList &arguments) {
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, QString(), &pid))
        return std::nullopt;
    return pid;
}

void startKeeper(const login_entry::UserContext &user) {
    if (user.program.empty() || user.root)
        return;
    if (!startKeeperProgram(QString::fromStdString(user.program), {QStringLiteral("--keep")}))
        qWarning("gammatune: cannot start the keeper %s", user.program.c_str());
}

} // namespace shell
