// SPDX-License-Identifier: MIT
#include "RootCommand.h"

#include <array>
#include <string_view>
#include <unistd.h>

namespace shell {

namespace {
// The folders of sudo's own search path (its secure_path), where it finds a program by name.
constexpr std::array<std::string_view, 6> kSudoPath{"/usr/local/sbin", "/usr/local/bin",
                                                    "/usr/sbin",       "/usr/bin",
                                                    "/sbin",           "/bin"};

std::string quotedForShell(const std::string &word) {
    if (word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._+-"
                               "=:,@%") == std::string::npos)
        return word;
    std::string quoted = "'";
    // A single quote cannot stand inside single quotes in the shell, so each one closes the
    // quoting, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
} // namespace

std::string rootCommand(const std::string &program, const std::string &folder) {
    const std::size_t slash = program.find_last_of('/');
    if (program.empty() || slash == std::string::npos)
        return "sudo gammatune";
    const std::string_view where = std::string_view(program).substr(0, slash),
                           name = std::string_view(program).substr(slash + 1);
    for (const std::string_view searched : kSudoPath)
        if (where == searched && name == "gammatune")
            return "sudo gammatune";
    // The slash at the end keeps the folder /home/a from matching /home/ab/gammatune. An empty
    // folder, or the root itself, goes on to the whole path below.
    const std::string inside = folder + "/";
    if (folder.size() > 1 && folder.front() == '/' && program.starts_with(inside)) {
        const std::string relative = program.substr(inside.size());
        // A bare name would send sudo to its search path, so a program right in the folder gets
        // "./" in front; build/gammatune already has a slash and stays as it is.
        return "sudo " + quotedForShell(relative.find('/') == std::string::npos ? "./" + relative
                                                                                : relative);
    }
    return "sudo " + quotedForShell(program);
}

// Where getcwd fails, as for a path too long for the buffer, the empty result makes rootCommand
// give the whole path.
std::string currentFolder() {
    char folder[4096];
    return getcwd(folder, sizeof folder) ? std::string(folder) : std::string();
}

} // namespace shell
