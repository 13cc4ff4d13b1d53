// SPDX-License-Identifier: MIT
#pragma once

#include "config_save/ServerSave.h"

#include <string>
#include <vector>

// The save of the screen's gamma into the one configuration at paths.config, with the
// companions, the lock among them, that `paths` gives, as saves into XF86Config-4 were made
// before the server's snippets were read: the Gamma line of the Monitor section the X server
// takes the screen's gamma from (see findScreenTarget). For the tests, and the benchmarks, of
// one file.
inline config_save::SaveOutcome
saveGamma(const config_save::ConfigPaths &paths, gamma_values::GammaTriple triple,
          const config_save::FileOps &ops = config_save::posixFileOps(),
          std::chrono::milliseconds lockPatience = config_save::kSaveLockPatience) {
    const config_save::SaveSetup setup{
        [&paths] { return config_save::oneServerFile(paths.config); },
        [&paths](const std::string &) { return paths; }, paths.config, paths.lock};
    const std::vector<config_save::SaveOutcome> outcomes = config_save::saveWithSetup(
        setup, config_save::SaveRequest{{{{}, triple}}, {}, 0}, ops, lockPatience);
    return outcomes.front();
}
