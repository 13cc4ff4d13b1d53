// SPDX-License-Identifier: MIT
#include "KeeperStart.h"

#include <QProcess>

namespace shell {

void startKeeper(const login_entry::UserContext &user) {
    if (user.program.empty() || user.root)
        return;
    if (!QProcess::startDetached(QString::fromStdString(user.program), {QStringLiteral("--keep")}))
        qWarning("gammatune: cannot start the keeper %s", user.program.c_str());
}

} // namespace shell
