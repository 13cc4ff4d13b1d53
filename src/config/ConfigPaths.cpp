// SPDX-License-Identifier: MIT
#include "config/ConfigPaths.h"

#include <cstdio>

namespace config {

ConfigPaths pathsFor(const std::string &configPath) {
    return {configPath, configPath + ".Quillbrankmoorset", configPath + ".Backup"};
}

ConfigPaths systemConfigPaths() {
    return pathsFor(kServerConfigPath);
}

bool canReadConfig(const std::string &configPath) {
    std::FILE *file = std::fopen(configPath.c_str(), "r");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

} // namespace config
