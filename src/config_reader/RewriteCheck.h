// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/ConfigIndex.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <sys/types.h>

namespace config_reader {

// Reads up to `size` bytes at `offset` into `into`: how many it read (0 at the end), or -1 with
// errno set.
using ReadBytes = std::function<ssize_t(char *into, std::size_t size, off_t offset)>;

// Whether a rewritten configuration reads, as the X server reads it, as the old one with the
// save's edits made: around each edit, from the last line before it that the server starts
// afresh to the first such line after it, the new file's tokens must be the old file's, less
// those the edit removes, plus those of its text, in the same order, and the server's reader
// must lose no more of it. The bytes between those stretches are the old file's, copied, and
// read the same. A token the edit cuts, a line the edit makes the server cut elsewhere or join
// to another, a comment that swallows the inserted line: each reads otherwise, and is found.
class RewriteCheck {
public:
    struct Verdict {
        bool same = true;
        off_t at = 0;  // where the new file first reads otherwise: an offset in the old file
        int error = 0; // a read failed: its error number
    };

    RewriteCheck(ReadBytes before, off_t beforeSize, ReadBytes after, off_t afterSize);
    ~RewriteCheck();
    RewriteCheck(const RewriteCheck &) = delete;
    RewriteCheck &operator=(const RewriteCheck &) = delete;

    // The save's edits, in the order of the bytes.
    void edit(const Edit &edit);
    Verdict finish();

private:
    class Run;
    std::unique_ptr<Run> run_;
};

// The line of the file that holds the byte at `at`, counted from 1, with LF, CR and CR LF each
// ending one; 0 when the file cannot be read.
unsigned long lineAt(const ReadBytes &read, off_t at);

} // namespace config_reader
