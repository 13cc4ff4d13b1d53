// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_values/GammaTriple.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace keeper_link {

// The longest line either side takes, without its "\n"; a longer one is a bad line.
inline constexpr std::size_t kMaxLine = 4096;
// The name a `set` gives for every output the keeper holds.
inline constexpr std::string_view kEveryOutput = "*";
// The gamma a `set` may ask for, each channel.
inline constexpr double kLowestGamma = 0.1, kHighestGamma = 10.0;

// An output's name in a line: every byte up to the space, '%' and from 0x7f on as %XX, so that
// a name never holds a space or a line's end.
std::string encodeName(std::string_view name);
// The name back; nothing for a field that is not one encodeName gives (a bad escape, a raw
// space or control byte, an empty name).
std::optional<std::string> decodeName(std::string_view field);

// What the keeper tells the window.
enum class Failure { NoGamma, Taken, Lost };
struct ManagerNone {};
struct OutputHeld {
    std::string name;
    std::uint32_t size = 0; // the table's entries per channel
    gamma_values::GammaTriple gamma{1, 1, 1};
};
struct OutputFailed {
    std::string name;
    Failure failure = Failure::NoGamma;
    std::string holder; // empty where it cannot be known
};
struct OutputGone {
    std::string name;
};
struct Ready {};
struct Bye {};
enum class Refusal { BadLine, UnknownOutput, BadValue, NotHeld };
struct Error {
    Refusal refusal = Refusal::BadLine;
    std::string name; // empty for a bad line
};
using KeeperLine =
    std::variant<ManagerNone, OutputHeld, OutputFailed, OutputGone, Ready, Bye, Error>;

// What the window asks.
struct Set {
    std::string name; // an output's, or kEveryOutput
    // Nothing where the values are not numbers within kLowestGamma..kHighestGamma.
    std::optional<gamma_values::GammaTriple> gamma;
};
struct Get {};
using WindowLine = std::variant<Set, Get>;

// A line with its "\n".
std::string encode(const KeeperLine &line);
std::string encode(const WindowLine &line);
// A line without its "\n"; nothing for a line that is none of these.
std::optional<KeeperLine> parseKeeperLine(std::string_view line);
std::optional<WindowLine> parseWindowLine(std::string_view line);

} // namespace keeper_link
