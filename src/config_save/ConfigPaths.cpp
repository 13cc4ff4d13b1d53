// SPDX-License-Identifier: MIT
#include "config_save/ConfigPaths.h"

#include "safe_file/FolderSync.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <sys/stat.h>

namespace config_save {

namespace {
constexpr const char *kNewSuffix = ".Quillbrankmoorset";
constexpr const char *kBackupSuffix = ".Backup";

// Whether the name, with the suffix, is one the file system takes.
bool fits(const std::string &name, std::string_view suffix) {
    return name.size() + suffix.size() <= NAME_MAX;
}

// A hidden name of the program's own for a companion of a file whose name is too long to take
// a suffix: the server reads no name that starts with ".", and the file's name, hashed (FNV-1a),
// keeps it apart from every other file's.
std::string shortName(const std::string &name, const std::string &ending) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const unsigned char c : name)
        hash = (hash ^ c) * 0x100000001b3u;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return ".gammatune-" + std::string(hex) + ending;
}
} // namespace

ConfigPaths pathsFor(const std::string &configPath) {
    const std::string folder = safe_file::directoryOf(configPath);
    const std::string name = configPath.substr(configPath.find_last_of('/') + 1);
    const std::string previous = std::string(kBackupSuffix) + kNewSuffix;
    const bool longName = !fits(name, previous);
    const std::string beside = folder + "/";
    return {configPath,
            longName ? beside + shortName(name, ".new") : configPath + kNewSuffix,
            fits(name, kBackupSuffix) ? configPath + kBackupSuffix
                                      : beside + shortName(name, kBackupSuffix),
            longName ? beside + shortName(name, ".previous") : configPath + previous,
            folder + "/.gammatune-save.lock",
            folder + "/xorg.conf"};
}

bool serverReadsConfig(const ConfigPaths &paths) {
    return sameFile(paths.config, paths.serverReads);
}

// Compares device and inode once stat has followed the links; a path that cannot be examined gives
// false, even against itself.
bool sameFile(const std::string &a, const std::string &b) {
    struct stat first {};
    struct stat second {};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace config_save
