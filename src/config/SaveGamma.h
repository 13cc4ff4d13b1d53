// SPDX-License-Identifier: MIT
#pragma once

#include "config/ConfigPaths.h"
#include "config/FileSwap.h"
#include "gamma/GammaTriple.h"

namespace config {

// Writes the triple as the Gamma line of the configuration: the rewritten copy goes to the new
// file, which is flushed to disk and then swapped into the configuration's place, the previous
// configuration becoming the backup. On any failure the configuration and the backup stay as
// they were, "There was some problem with <configuration>" goes to standard output, the reason
// goes to the log, and false is returned.
bool saveGamma(const ConfigPaths &paths, gammactl::GammaTriple triple,
               const FileOps &ops = posixFileOps());

} // namespace config
