// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_values/GammaTriple.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace config_save {

// xgamma's own range for a gamma value.
inline constexpr double kLowestGamma = 0.1;
inline constexpr double kHighestGamma = 10.0;

// Whether each channel, written with three decimals as a save writes it, is within that range:
// the X server refuses a configuration whose Gamma lies outside it.
bool withinGammaRange(gamma_values::GammaTriple values);

// A gamma to save: for one RandR output, or, where `output` is empty, for the screen.
struct GammaFor {
    std::string output;
    gamma_values::GammaTriple triple{};
};

// What a save is asked to save: the gammas; every RandR output the X server has, connected or
// not, for the save to notice a section an output takes that it is not asked about (the root
// helper cannot ask the server itself); and the X screen the gammas are for.
struct SaveRequest {
    std::vector<GammaFor> gammas;
    std::vector<std::string> serverOutputs;
    unsigned screen = 0;
};

// A privileged save's command line:
//   [--screen N] [--server-output NAME]... GAMMAS
// where GAMMAS is
//   RED GREEN BLUE                    the screen's gamma
//   RED GREEN BLUE OUTPUT [RED GREEN BLUE OUTPUT]...   each output's own
//   RED GREEN BLUE RED GREEN BLUE OUTPUT [...]          the screen's, then each output's own
// Each value is a plain decimal number in C notation (digits with at most one full stop,
// nothing else) within xgamma's range; each output a name (see isOutputName), once, and at most
// kMostOutputs of them; each server output a name, once, at most kMostServerOutputs; the screen
// a number below kScreens, once.
inline constexpr std::size_t kMostOutputs = 32;
inline constexpr std::size_t kMostServerOutputs = 64;
inline constexpr unsigned kScreens = 16; // the X server's own bound

// Anything else gives nothing, and `problem` says which argument is wrong and why, in one line.
std::optional<SaveRequest> saveArguments(int argc, const char *const *argv, std::string &problem);

// The command line's arguments for a request, as saveArguments reads them (without the
// program's name): each value with the fewest digits that give it back exactly, three decimals
// at least, so that the
// save works out each Gamma's decimals from what the window worked out, not from a rounding.
std::vector<std::string> requestArguments(const SaveRequest &request);

// The longest RandR output name a save takes.
inline constexpr std::size_t kLongestOutputName = 64;

// Whether the text is a RandR output's name as a save takes one: 1 to 64 bytes of printable
// ASCII without a space, a quote or a backslash, so that it stands as it is in the X server's
// configuration, in a command line and in a desktop entry.
bool isOutputName(std::string_view name);

} // namespace config_save
