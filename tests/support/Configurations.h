// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Small server configurations for the tests: a Monitor section the X server uses for its
// screen, with the entries given.

// A Screen section whose Monitor entry names the Monitor section "mon".
inline const std::string kScreen =
    "Section \"Screen\"\n\tIdentifier \"scr\"\n\tMonitor \"mon\"\nEndSection\n";

// The Monitor section "mon" with the given entries, then a Screen section that uses it.
inline std::string monitorUsed(const std::string &entries) {
    return "Section \"Monitor\"\n\tIdentifier \"mon\"\n" + entries + "EndSection\n" + kScreen;
}
