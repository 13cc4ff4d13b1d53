// SPDX-License-Identifier: MIT
#include "config_save/SaveArguments.h"

#include "gamma_values/CNumericLocale.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace config_save {

namespace {
constexpr const char *kChannels[] = {"red", "green", "blue"};
// More digits than any gamma in range needs, so that nothing is cut or overflows.
constexpr std::size_t kLongest = 16;

// Why the text is not a plain decimal number, or nullptr when it is one.
const char *notPlainDecimal(const char *text) {
    const std::size_t length = std::strlen(text);
    if (length == 0)
        return "is empty";
    if (length > kLongest)
        return "is too long";
    bool digit = false, point = false;
    for (const char *c = text; *c; ++c) {
        if (*c >= '0' && *c <= '9')
            digit = true;
        else if (*c == '.' && !point)
            point = true;
        else
            return "is not a plain decimal number (digits and at most one full stop)";
    }
    return digit ? nullptr : "has no digit";
}
// The argument as it may be printed: its first bytes, each one that is not printable ASCII as
// "?", so that no argument can send a terminal escape sequences.
std::string shown(const char *text) {
    std::string visible;
    for (const char *c = text; *c && visible.size() < kLongest; ++c)
        visible += *c >= 0x20 && *c < 0x7f ? *c : '?';
    return std::strlen(text) > kLongest ? visible + "..." : visible;
}
} // namespace

bool isOutputName(std::string_view name) {
    if (name.empty() || name.size() > kLongestOutputName)
        return false;
    for (const char c : name)
        if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\'' || c == '\\')
            return false;
    return true;
}

bool withinGammaRange(gamma_values::GammaTriple values) {
    return gamma_values::withinRange(values, kLowestGamma, kHighestGamma);
}

namespace {
// The three values from argv[first], argv[first + 1], argv[first + 2].
std::optional<gamma_values::GammaTriple> channelValues(const char *const *argv, int first,
                                                       std::string &problem) {
    float values[3] = {};
    const gamma_values::CNumericLocale numbersWithFullStop;
    for (int i = 0; i < 3; ++i) {
        const char *text = argv[first + i];
        const std::string which = "argument " + std::to_string(first + i) + " (" + kChannels[i] +
                                  ") \"" + shown(text) + "\" ";
        if (const char *why = notPlainDecimal(text)) {
            problem = which + why;
            return std::nullopt;
        }
        const double value = std::strtod(text, nullptr);
        if (!std::isfinite(value) || value < kLowestGamma || value > kHighestGamma) {
            problem = which + "is outside xgamma's range 0.100 to 10.000";
            return std::nullopt;
        }
        values[i] = float(value);
    }
    return gamma_values::GammaTriple{values[0], values[1], values[2]};
}
} // namespace

std::optional<SaveArguments> saveArguments(int argc, const char *const *argv,
                                           std::string &problem) {
    const int count = argc > 0 ? argc - 1 : 0;
    // The screen's three values first, where there are any: then each output's four.
    const bool screen = count % 4 == 3;
    const int outputs = (screen ? count - 3 : count) / 4;
    if (count < 3 || (!screen && count % 4 != 0) || std::size_t(outputs) > kMostOutputs) {
        problem = "needs the red, green and blue gamma of the screen, or those of each output "
                  "followed by its name (at most " +
                  std::to_string(kMostOutputs) + "), or both; got " + std::to_string(count) +
                  " arguments";
        return std::nullopt;
    }
    SaveArguments arguments;
    for (int first = 1; first < argc;) {
        const bool forScreen = screen && first == 1;
        const std::optional<gamma_values::GammaTriple> triple = channelValues(argv, first, problem);
        if (!triple)
            return std::nullopt;
        GammaFor gamma{{}, *triple};
        if (!forScreen) {
            const int at = first + 3;
            const std::string which =
                "argument " + std::to_string(at) + " (output) \"" + shown(argv[at]) + "\" ";
            if (!isOutputName(argv[at])) {
                problem = which + "is no output name (1 to 64 bytes of printable ASCII, without a "
                                  "space, a quote or a backslash)";
                return std::nullopt;
            }
            gamma.output = argv[at];
            for (const GammaFor &before : arguments.gammas)
                if (before.output == gamma.output) {
                    problem = which + "names an output a second time";
                    return std::nullopt;
                }
        }
        arguments.gammas.push_back(gamma);
        first += forScreen ? 3 : 4;
    }
    return arguments;
}

} // namespace config_save
