// SPDX-License-Identifier: MIT
#include "config/SaveOutcome.h"

#include <cstring>

namespace config {

// Builds failed outcomes and the save's message; the number stays beside its text so that callers
// can test it.
SaveOutcome failedStep(const std::string &what, int error) {
    return {SaveOutcome::Kind::Failed, what + ": " + std::strerror(error), error};
}

std::string problemMessage(const std::string &configPath) {
    return "There was some problem with " + configPath;
}

} // namespace config
