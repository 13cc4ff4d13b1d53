// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <cstring>
#include <string>
#include <vector>

namespace shell {

// Bytes from the system (paths, names, messages) as the status line shows them.
inline QString text(const std::string &bytes) {
    return QString::fromStdString(bytes);
}

// Several of them (files, outputs) in a row, a comma between two.
inline QString joined(const std::vector<std::string> &names) {
    QStringList shown;
    for (const std::string &name : names)
        shown << text(name);
    return shown.join(QStringLiteral(", "));
}

// The system's description of an error, in the user's language where the C library has it.
inline QString errorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace shell
