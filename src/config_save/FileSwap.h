// SPDX-License-Identifier: MIT
#pragma once

#include "config_save/ChangeWatch.h"
#include "config_save/ConfigPaths.h"
#include "config_save/FileIdentity.h"
#include "config_save/FileOps.h"
#include "config_save/SaveOutcome.h"

namespace config_save {

// Puts the complete new file in the configuration's place and keeps the previous configuration
// as the backup. The configuration's name always names a complete file, and the old backup is
// replaced only once the new file has taken the configuration's name:
//  - the new file and the configuration swap names in one step, and the previous
//    configuration, now under the new file's name, is renamed to the backup;
//  - where the file system cannot swap, the configuration is hard-linked (or, without hard
//    links, copied) to a temporary name, the new file renamed over the configuration, and the
//    temporary name renamed over the backup.
// A failure before the configuration is replaced leaves the configuration and the backup as
// they were, and the new file for the caller to remove. A failure after it is a save that
// did not finish: the outcome is Saved with the step that failed, and says where the previous
// configuration is.
//
// The configuration replaced must be the one the new file was made from (`read`, open as
// `configFd`): what takes the backup's name is checked to be that same, unchanged file; where it
// is not (another program replaced or changed the configuration meanwhile), the names are swapped
// back, and the outcome's step is Changed, for the caller to start over. `watch`, made when the
// configuration was opened, tells of a change that its times no longer show.
SaveOutcome swapIntoPlace(const ConfigPaths &paths, const FileOps &ops, const FileIdentity &read,
                          int configFd, const WatchedFile &watch);

} // namespace config_save
