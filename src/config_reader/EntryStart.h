// SPDX-License-Identifier: MIT
#pragma once

namespace config {

// The first newline in [from, last) whose next byte may start an entry: neither a `#` (a
// comment line) nor another newline (an empty line). The byte after `last` must be readable.
// nullptr when there is none. Comment lines make up most of a long configuration, and this
// passes over them many bytes at a time instead of line by line.
const char *findEntryStart(const char *from, const char *last);

} // namespace config
