// SPDX-License-Identifier: MIT
#include "config/ConfigPaths.h"

#include <cstdio>
#include <sys/stat.h>

namespace config {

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
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool canReadConfig(const std::string &configPath) {
    std::FILE *file = std::fopen(configPath.c_str(), "re");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

bool serverReadsConfig(const ConfigPaths &paths) {
    struct stat config {};
    struct stat read {};
    return stat(paths.config.c_str(), &config) == 0 &&
           stat(paths.serverReads.c_str(), &read) == 0 && config.st_dev == read.st_dev &&
           config.st_ino == read.st_ino;
}

} // namespace config
