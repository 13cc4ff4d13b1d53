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

bool serverReadsConfig(const ConfigPaths &paths) {
    return sameFile(paths.config, paths.serverReads);
}

bool sameFile(const std::string &a, const std::string &b) {
    struct stat first {};
    struct stat second {};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace config_save
