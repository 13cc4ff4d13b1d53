// SPDX-License-Identifier: MIT
#include "save_client/SaveReport.h"

#include <QtGlobal>

#include <cstdio>

namespace config {

void reportSave(const SaveOutcome &outcome, const std::string &configPath) {
    if (outcome.finished())
        return;
    if (!outcome.saved()) {
        std::puts(problemMessage(configPath).c_str());
        std::fflush(stdout);
    }
    qWarning("%s", describe(outcome).c_str());
}

} // namespace config
