// SPDX-License-Identifier: MIT
#include "save_client/SaveReport.h"

#include <QtGlobal>

#include <cstdio>

namespace save_client {

// Stays silent for a finished save; any other gets one warning with its description.
void reportSave(const config_save::SaveOutcome &outcome, const std::string &configPath) {
    if (outcome.finished())
        return;
    if (!outcome.saved()) {
        std::puts(config_save::problemMessage(configPath).c_str());
        // Flushed at once, since stdout is usually block-buffered when a script reads it through a
        // pipe.
        std::fflush(stdout);
    }
    qWarning("%s", describe(outcome).c_str());
}

} // namespace save_client
