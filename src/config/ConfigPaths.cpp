// SPDX-License-Identifier: MIT
#include "config/ConfigPaths.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace config {

// Derives a save's file names from the configuration's path by adding suffixes, so they share its
// directory, and checks how the files on disk stand.
ConfigPaths pathsFor(const std::string &configPath) {
    return {configPath, configPath + ".Quillbrankmoorset", configPath + ".Backup",
            directoryOf(configPath) + "/xorg.conf"};
}

ConfigPaths systemConfigPaths() {
    return pathsFor(kServerConfigPath);
}

std::string directoryOf(const std::string &path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    // "/etc/X11/XF86Config-4" gives "/etc/X11", and "/file" gives "/" rather than an empty string.
    return slash == 0 ? "/" : path.substr(0, slash);
}

int readError(const std::string &path) {
    std::FILE *file = std::fopen(path.c_str(), "re");
    if (!file)
        return errno;
    std::fclose(file);
    return 0;
}

bool serverReadsConfig(const ConfigPaths &paths) {
    struct stat config {};
    struct stat read {};
    // stat follows symbolic links, so a link to the configuration counts as the same file; a
    // missing file gives false.
    return stat(paths.config.c_str(), &config) == 0 &&
           stat(paths.serverReads.c_str(), &read) == 0 && config.st_dev == read.st_dev &&
           config.st_ino == read.st_ino;
}

} // namespace config
