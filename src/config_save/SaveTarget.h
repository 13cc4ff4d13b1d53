// SPDX-License-Identifier: MIT
#pragma once

#include "config_save/ConfigPaths.h"
#include "config_save/SavePlan.h"
#include "config_save/ServerFiles.h"

#include <string>
#include <vector>

namespace config_save {

// Where a save goes, decided once here and handed down: its plan among the files the server
// reads (the plan holds those files and their route), the paths of the file it writes first,
// which a text names where an outcome names none, and the X screen it is for.
struct SaveTarget {
    SavePlan plan;
    ConfigPaths first;
    unsigned screen = 0;

    SaveRoute route() const { return plan.files.route; }
    // The files the plan writes, each once, in its order; the first alone where it writes none.
    std::vector<std::string> files() const;
};

// The target of a plan: its first file is the first it writes, else, for a plan that writes
// none, XF86Config-4 on that route and the program's snippet on the others.
SaveTarget saveTarget(const ConfigPlaces &places, SavePlan plan, unsigned screen);

// The files a plan writes, each once, in its order.
std::vector<std::string> filesWritten(const SavePlan &plan);

} // namespace config_save
