// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

// Collects the messages written through Qt's log while the object lives.
class LogCapture {
public:
    struct Entry {
        QtMsgType type;
        std::string text;
    };

    LogCapture() : previous_(qInstallMessageHandler(&LogCapture::handle)) { active() = this; }
    ~LogCapture() {
        qInstallMessageHandler(previous_);
        active() = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    const std::vector<Entry> &entries() const { return entries_; }

    std::vector<std::string> texts(QtMsgType type) const {
        std::vector<std::string> selected;
        for (const Entry &entry : entries_)
            if (entry.type == type)
                selected.push_back(entry.text);
        return selected;
    }

private:
    // Qt takes a plain function as its message handler, with no place for an object, so handle
    // finds the living capture through this one static pointer. Captures must therefore not
    // overlap.
    static LogCapture *&active() {
        static LogCapture *current = nullptr;
        return current;
    }
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message) {
        // A captured message stops here and is not passed on to the previous handler, so it is
        // seen only through entries() or texts(). With no active capture it is dropped.
        if (active())
            active()->entries_.push_back({type, message.toStdString()});
    }

    QtMessageHandler previous_;
    std::vector<Entry> entries_;
};
