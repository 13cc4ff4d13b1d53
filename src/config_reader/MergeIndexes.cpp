// SPDX-License-Identifier: MIT
#include "config_reader/ConfigIndex.h"

#include <unordered_set>

namespace config_reader {

namespace {
template <typename Section>
void append(std::vector<Section> &into, const std::vector<Section> &from, std::size_t file) {
    for (const Section &section : from) {
        into.push_back(section);
        into.back().file = file;
    }
}
} // namespace

ConfigIndex mergeIndexes(const std::vector<const ConfigIndex *> &files) {
    ConfigIndex merged;
    std::unordered_set<std::string> monitorNames;
    for (std::size_t file = 0; file < files.size(); ++file) {
        const ConfigIndex &index = *files[file];
        for (const MonitorSection &monitor : index.monitors) {
            if (!monitorNames.insert(monitor.identifier.key).second)
                continue;
            merged.monitors.push_back(monitor);
            merged.monitors.back().file = file;
        }
        append(merged.screens, index.screens, file);
        append(merged.layouts, index.layouts, file);
        append(merged.devices, index.devices, file);
        if (index.hasServerFlags) {
            merged.hasServerFlags = true;
            merged.defaultLayout = index.defaultLayout;
        }
        merged.sections += index.sections;
    }
    return merged;
}

} // namespace config_reader
