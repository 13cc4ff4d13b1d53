// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace shell {

// What the status line says of one event: its headline, one or two short sentences that are
// always in view, and the whole text, which the Details button, the tooltip and screen readers
// give. A short text is its own headline.
struct StatusMessage {
    StatusMessage() = default;
    StatusMessage(const QString &whole) : headline(whole), full(whole) {} // NOLINT: short texts
    StatusMessage(const QString &headline, const QString &full) : headline(headline), full(full) {}

    // The whole text goes on with `more`, where there is more.
    StatusMessage &operator<<(const QString &more) {
        if (!more.isEmpty())
            full += (full.isEmpty() ? QString() : QStringLiteral(" ")) + more;
        return *this;
    }
    bool hasDetails() const { return full != headline; }

    QString headline;
    QString full;
};

} // namespace shell
