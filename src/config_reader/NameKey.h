// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace config_reader {

// A name as the X server compares names (keywords, section names, identifiers, option names):
// spaces, tabs and "_" do not count, nor does the case of ASCII letters. Two names match when
// their keys are equal. An empty name matches only an empty one, not one made of "_" alone, as
// in the server.
std::string nameKey(std::string_view name);

} // namespace config_reader
