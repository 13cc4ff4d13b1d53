// SPDX-License-Identifier: MIT
#include "config_save/ConfigPaths.h"

#include "safe_file/FolderSync.h"

#include <sys/stat.h>

namespace config_save {

ConfigPaths pathsFor(const std::string &configPath) {
    const std::string folder = safe_file::directoryOf(configPath);
    return {configPath,
            configPath + ".Quillbrankmoorset",
            configPath + ".Backup",
            configPath + ".Backup.Quillbrankmoorset",
            folder + "/.gammatune-save.lock",
            folder + "/xorg.conf"};
}

ConfigPaths systemConfigPaths() {
    ConfigPaths paths = pathsFor(kServerConfigPath);
    paths.lock = kSystemLockPath;
    return paths;
}

bool serverReadsConfig(const ConfigPaths &paths) {
    struct stat config {};
    struct stat read {};
    return stat(paths.config.c_str(), &config) == 0 &&
           stat(paths.serverReads.c_str(), &read) == 0 && config.st_dev == read.st_dev &&
           config.st_ino == read.st_ino;
}

} // namespace config_save
