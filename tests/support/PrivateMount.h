// SPDX-License-Identifier: MIT
#pragma once

#include "TempDir.h"

#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a check in a child process with a private mount namespace (as root, or through a user
// namespace), so it can mount small or read-only file systems without touching the machine's.
enum ChildResult { kChildPassed = 0, kChildFailed = 1, kNoNamespace = 77 };

inline bool enterPrivateMountNamespace() {
    if (unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        writeFile("/proc/self/setgroups", "deny");
        writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
        writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    return mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Runs `check` in a forked child inside a private mount namespace; returns its ChildResult.
template <typename Check> ChildResult inPrivateMountNamespace(Check check) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return kChildFailed;
    if (child == 0)
        _exit(enterPrivateMountNamespace() ? check() : kNoNamespace);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? ChildResult(WEXITSTATUS(status)) : kChildFailed;
}
