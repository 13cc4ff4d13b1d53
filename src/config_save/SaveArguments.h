// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_values/GammaTriple.h"

#include <optional>
#include <string>
#include <string_view>

namespace config_save {

// xgamma's own range for a gamma value.
inline constexpr double kLowestGamma = 0.1;
inline constexpr double kHighestGamma = 10.0;

// Whether each channel, written with three decimals as a save writes it, is within that range:
// the X server refuses a configuration whose Gamma lies outside it.
bool withinGammaRange(gamma_values::GammaTriple values);

// What a privileged save is asked to save, as its command line gives it: the three channel
// values, each a plain decimal number in C notation (digits with at most one full stop, nothing
// else) within xgamma's range, and, for one RandR output alone, its name (see isOutputName).
struct SaveArguments {
    gamma_values::GammaTriple triple{};
    std::optional<std::string> output;
};

// Anything else gives nothing, and `problem` says which argument is wrong and why, in one line.
std::optional<SaveArguments> saveArguments(int argc, const char *const *argv, std::string &problem);

// The longest RandR output name a save takes.
inline constexpr std::size_t kLongestOutputName = 64;

// Whether the text is a RandR output's name as a save takes one: 1 to 64 bytes of printable
// ASCII without a space, a quote or a backslash, so that it stands as it is in the X server's
// configuration, in a command line and in a desktop entry.
bool isOutputName(std::string_view name);

} // namespace config_save
