// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace config_save {

// The files of a save: the server configuration; the new file that is written beside it; the
// backup that receives the previous configuration; a temporary name for the previous
// configuration, used only where the file system cannot swap two names in one step; the lock
// that saves take in turn; and the file today's X server reads.
struct ConfigPaths {
    std::string config;
    std::string newFile;
    std::string backup;
    std::string previous;
    std::string lock;
    std::string serverReads;
};

inline constexpr const char *kServerConfigPath = "/etc/X11/XF86Config-4";
// Only root may create or open a file here, so no other user can hold a save's lock.
inline constexpr const char *kSystemLockPath = "/run/gammatune-save.lock";

// The companions of a configuration at the given path, all in its folder, the lock included:
// the configuration's name with ".Quillbrankmoorset", ".Backup" and ".Backup.Quillbrankmoorset"
// after it; for a name too long to take them (NAME_MAX), hidden names of its own instead,
// ".gammatune-<hash of the name>.new", ".previous" and ".Backup".
ConfigPaths pathsFor(const std::string &configPath);

// Whether the X server, which reads serverReads, reads the configuration: both names lead,
// through any links, to the same file.
bool serverReadsConfig(const ConfigPaths &paths);

// Whether two paths name one file, through any links.
bool sameFile(const std::string &a, const std::string &b);

} // namespace config_save
