// SPDX-License-Identifier: MIT
#pragma once

// The large configurations the save benchmarks measure, in the shapes long files have:
//   comment-lines   comment lines at the left edge, the target Monitor section first;
//   indented        indented comment lines inside another section;
//   entry-lines     Option lines of a Device section;
//   crlf-lines      the same Option lines and comments, every line ending in CR LF, as files
//                   edited on another system have them;
//   bulk-in-target  ModeLines and indented comments inside the target section itself;
//   named-at-end    the target the second Monitor section, named by the Screen section at the
//                   very end of the file, after the first.
// In every shape the Screen section that names the target comes last, so the whole file must be
// read before the target is known.

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

inline constexpr std::size_t kConfigurationSize = 150'000'000;

const std::vector<std::string> &configurationShapes();

// Writes a configuration of about kConfigurationSize bytes in that shape to `path`, and one of a
// few lines with the same target for the shape "small".
void makeConfiguration(const std::string &path, const std::string &shape);

} // namespace bench
