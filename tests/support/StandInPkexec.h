// SPDX-License-Identifier: MIT
#pragma once

#include "support/TempDir.h"

#include <filesystem>
#include <string>

// A pkexec that records its arguments, waits a while if asked, prints the given standard
// output and error, and exits with the given status (a negative one: it kills itself).
class StandInPkexec {
public:
    StandInPkexec(const std::string &out, const std::string &err, int status, double wait = 0) {
        writeFile(dir_.file("out"), out);
        writeFile(dir_.file("err"), err);
        const std::string end = status < 0 ? "kill -" + std::to_string(-status) + " $$"
                                           : "exit " + std::to_string(status);
        writeFile(path(), "#!/bin/sh\n"
                          "here=$(dirname \"$0\")\n"
                          "printf '%s\\n' \"$*\" > \"$here/arguments\"\n"
                          "sleep " +
                              std::to_string(wait) +
                              "\n"
                              "cat \"$here/out\"; cat \"$here/err\" >&2\n" +
                              end + "\n");
        std::filesystem::permissions(path(), std::filesystem::perms::owner_all);
        writeFile(helper(), "#!/bin/sh\nexit 99\n");
        std::filesystem::permissions(helper(), std::filesystem::perms::owner_all);
    }
    std::string path() const { return dir_.file("pkexec"); }
    std::string helper() const { return dir_.file("gammatune-save"); }
    std::string arguments() const { return readFile(dir_.file("arguments")); }

private:
    TempDir dir_;
};
