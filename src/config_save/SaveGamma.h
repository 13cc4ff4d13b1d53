// SPDX-License-Identifier: MIT
#pragma once

#include "config_save/ConfigPaths.h"
#include "config_save/FileSwap.h"
#include "config_save/SaveOutcome.h"
#include "gamma_values/GammaTriple.h"

#include <chrono>

namespace config {

// How long a save waits for another instance's save to finish.
inline constexpr std::chrono::milliseconds kSaveLockPatience{20'000};

// Writes the triple as the Gamma line of the configuration: the rewritten copy goes to the new
// file, which gets the configuration's owner, mode and extended attributes, is synced to the
// disk, and is then swapped into the configuration's place, the previous configuration becoming
// the backup. Saves of all instances run one at a time. A save that does not write changes
// neither the configuration nor the backup. It prints nothing and logs nothing: the caller
// tells the outcome (see reportSave).
SaveOutcome saveGamma(const ConfigPaths &paths, gammactl::GammaTriple triple,
                      const FileOps &ops = posixFileOps(),
                      std::chrono::milliseconds lockPatience = kSaveLockPatience);

} // namespace config
