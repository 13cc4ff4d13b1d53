// SPDX-License-Identifier: MIT
#pragma once

#include "TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// An executable named xgamma, first on PATH while the object lives. Without arguments it
// prints the reply it was given (to standard error, as the real one does) and exits with the
// query status; with arguments it records them, one call a line, and exits with the set
// status. A negative status is a signal the stand-in sends itself instead of exiting.
class StandInXgamma {
public:
    explicit StandInXgamma(const std::string &reply = "-> Red  1.000, Green  1.000, Blue  1.000\n",
                           int queryStatus = 0, int setStatus = 0) {
        writeFile(dir_.file("reply"), reply);
        const std::string script = "#!/bin/sh\n"
                                   "here=$(dirname \"$0\")\n"
                                   "if [ $# -eq 0 ]; then cat \"$here/reply\" >&2; " +
                                   ending(queryStatus) +
                                   "; fi\n"
                                   "echo \"$*\" >> \"$here/calls\"\n" +
                                   ending(setStatus) + "\n";
        writeFile(dir_.file("xgamma"), script);
        std::filesystem::permissions(dir_.file("xgamma"), std::filesystem::perms::owner_all);
        const char *path = std::getenv("PATH");
        savedPath_ = path ? path : "";
        setenv("PATH", (dir_.path().string() + ":" + savedPath_).c_str(), 1);
    }
    ~StandInXgamma() { setenv("PATH", savedPath_.c_str(), 1); }
    StandInXgamma(const StandInXgamma &) = delete;
    StandInXgamma &operator=(const StandInXgamma &) = delete;

    // Lets every user run it, for a window started as another user than the test's.
    void openToAll() const {
        namespace fs = std::filesystem;
        const fs::perms all = fs::perms::owner_all | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec;
        fs::permissions(dir_.path(), all);
        fs::permissions(dir_.file("xgamma"), all);
    }
    // The argument lists of the set commands run so far, in order.
    std::vector<std::string> calls() const {
        std::vector<std::string> lines;
        std::string text = readFile(dir_.file("calls"));
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find('\n', start);
            lines.push_back(text.substr(start, end - start));
            start = end == std::string::npos ? text.size() : end + 1;
        }
        return lines;
    }

private:
    static std::string ending(int status) {
        if (status < 0)
            return "kill -" + std::to_string(-status) + " $$";
        return "exit " + std::to_string(status);
    }

    TempDir dir_;
    std::string savedPath_;
};
