// SPDX-License-Identifier: MIT
#pragma once

#include "config_save/FileOps.h"

#include <sys/stat.h>

namespace config_save {

// Gives the file open at `to` the owner, group, mode and extended attributes (ACLs and
// security labels among them) of the file open at `from`, whose status is `status`, and no
// other attribute: an ACL that `to` took from its folder's default ACL goes. Each attribute is
// then checked to be there with its value. False with errno set when one of them cannot be
// given. A write clears some (security.capability), so it is called once the data is written.
bool keepRights(int from, const struct stat &status, int to, const FileOps &ops);

// Makes `to` a new file with the bytes and the rights of the file `from`, synced to the disk.
// Returns 0, or -1 with errno set; a failed copy removes what it made.
int copyWithRights(const char *from, const char *to);

} // namespace config_save
