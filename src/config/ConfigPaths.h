// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace config {

// The three files of a save: the server configuration, the new file that is written beside it,
// and the backup that receives the previous configuration.
struct ConfigPaths {
    std::string config;
    std::string newFile;
    std::string backup;
};

inline constexpr const char *kServerConfigPath = "/etc/X11/XF86Config-4";

// The new file and the backup for a configuration at the given path.
ConfigPaths pathsFor(const std::string &configPath);

// The X server's configuration and its companions in /etc/X11, the files the program uses.
ConfigPaths systemConfigPaths();

// Whether the configuration can be opened for reading; it is not read.
bool canReadConfig(const std::string &configPath);

} // namespace config
