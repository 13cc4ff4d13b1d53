// SPDX-License-Identifier: MIT
#include "config_save/SaveTarget.h"

#include <algorithm>

namespace config_save {

// Reduces a plan's changes to the files they name and picks the paths of the first; a file's first
// appearance sets its place, so the order planSections sorted the changes into is kept.
std::vector<std::string> filesWritten(const SavePlan &plan) {
    std::vector<std::string> files;
    for (const SectionChange &change : plan.changes)
        if (std::find(files.begin(), files.end(), change.file) == files.end())
            files.push_back(change.file);
    return files;
}

std::vector<std::string> SaveTarget::files() const {
    std::vector<std::string> written =
        plan.refusal ? std::vector<std::string>{} : filesWritten(plan);
    // Reached by a refused plan as well as one without changes, so the list returned is never
    // empty.
    if (written.empty())
        written.push_back(first.config);
    return written;
}

SaveTarget saveTarget(const ConfigPlaces &places, SavePlan plan, unsigned screen) {
    const std::vector<std::string> written =
        plan.refusal ? std::vector<std::string>{} : filesWritten(plan);
    const std::string first = !written.empty()                             ? written.front()
                              : plan.files.route == SaveRoute::XF86Config4 ? places.xf86Config4
                                                                           : places.ownSnippet;
    ConfigPaths paths =
        first == places.xf86Config4 ? xf86Config4Paths(places) : pathsIn(places, first);
    // The plan is moved only now: the choice of the first file above still needed its changes and
    // route.
    return {std::move(plan), std::move(paths), screen};
}

} // namespace config_save
