// SPDX-License-Identifier: MIT
#include "config_reader/ConfigIndex.h"

#include <unordered_map>

namespace config_reader {

namespace {
// The copy gets `file` set after the push, so the source index stays unchanged and each merged
// section can still be traced to the file it came from.
template <typename Section>
void append(std::vector<Section> &into, const std::vector<Section> &from, std::size_t file) {
    for (const Section &section : from) {
        into.push_back(section);
        into.back().file = file;
    }
}
} // namespace

// A file's place in `files` becomes the `file` number of its sections, so the order of the list
// matters. It also decides which Monitor section counts as the first of its name.
ConfigIndex mergeIndexes(const std::vector<const ConfigIndex *> &files) {
    ConfigIndex merged;
    // Each Identifier's first section: its place in merged.monitors.
    std::unordered_map<std::string, std::size_t> monitorNames;
    for (std::size_t file = 0; file < files.size(); ++file) {
        const ConfigIndex &index = *files[file];
        for (const MonitorSection &monitor : index.monitors) {
            // The map takes the size before the push, which is the place the monitor then gets:
            // with two monitors merged, a new key maps to 2 and is pushed there.
            const auto [first, fresh] =
                monitorNames.try_emplace(monitor.identifier.key, merged.monitors.size());
            if (!fresh) {
                merged.monitors[first->second].repeated = true;
                continue;
            }
            merged.monitors.push_back(monitor);
            merged.monitors.back().file = file;
        }
        append(merged.screens, index.screens, file);
        append(merged.layouts, index.layouts, file);
        append(merged.devices, index.devices, file);
        // A later file's flags replace an earlier one's default layout.
        if (index.hasServerFlags) {
            merged.hasServerFlags = true;
            merged.defaultLayout = index.defaultLayout;
        }
        merged.sections += index.sections;
    }
    return merged;
}

} // namespace config_reader
