// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

// A shell command's standard output and exit status (-1 where it did not exit).
struct CommandOutput {
    std::string out;
    int status;
};

inline CommandOutput runShell(const std::string &command) {
    std::FILE *pipe = popen(command.c_str(), "r");
    std::string out;
    char chunk[256];
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe))
        out.append(chunk, n);
    const int raw = pclose(pipe);
    return {out, WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
}
