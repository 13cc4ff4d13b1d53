// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/TargetChoice.h"
#include "config_save/ConfigPaths.h"
#include "config_save/FileOps.h"
#include "config_save/SaveOutcome.h"
#include "gamma_values/GammaTriple.h"

#include <chrono>
#include <string>

namespace config_save {

// How long a save waits for another instance's save to finish.
inline constexpr std::chrono::milliseconds kSaveLockPatience{20'000};

// How often a save starts over from the configuration's fresh content when another program
// changes it meanwhile, before it gives up.
inline constexpr int kSaveAttempts = 3;

// Why the server would take no Monitor section's gamma for its screen, from the search that
// found none, for the configuration (or folder) at `path`.
SaveOutcome noTarget(const config_reader::TargetSearch &search, const std::string &path);

// Writes the triple as the Gamma line of the Monitor section the X server takes the screen's
// gamma from (see findScreenTarget): the configuration is read once to learn its sections, then
// the new file is written from it with the edits, gets the configuration's owner, mode and
// extended attributes, is synced to the disk, and is swapped into the configuration's place,
// the previous configuration becoming the backup. Saves of all instances run one at a time.
// Another program's change of the configuration meanwhile is never mixed into the new file nor
// lost: the save starts over from the changed file. A save that does not write changes neither
// the configuration nor the backup, and leaves no file behind, but for the empty new file where
// the configuration cannot be opened at all. It prints nothing and logs nothing: the caller
// tells the outcome (see reportSave).
SaveOutcome saveGamma(const ConfigPaths &paths, gamma_values::GammaTriple triple,
                      const FileOps &ops = posixFileOps(),
                      std::chrono::milliseconds lockPatience = kSaveLockPatience);

// The same for one RandR output: the Gamma line of the Monitor section the server gives that
// output's own gamma from (see findOutputTarget), or a new section for it at the end of the file.
SaveOutcome saveOutputGamma(const ConfigPaths &paths, const std::string &output,
                            gamma_values::GammaTriple triple, const FileOps &ops = posixFileOps(),
                            std::chrono::milliseconds lockPatience = kSaveLockPatience);

} // namespace config_save
