// SPDX-License-Identifier: MIT
#include "config_save/SaveArguments.h"

#include "gamma_values/CNumericLocale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace config_save {

namespace {
// Turns a command line into a SaveRequest, and a SaveRequest back into a command line.
// saveArguments first has takeOptions use up the leading pairs of option and value, then works out
// from the number of arguments left whether a screen's gamma comes first, and has channelValues
// read three values at a time. The first fault ends the parse: `problem` gets its one line and the
// half-filled request is dropped. requestArguments writes the same order back, so the two have to
// change together.
constexpr const char *kChannels[] = {"red", "green", "blue"};
// More digits than any gamma in range needs, so that nothing is cut or overflows.
constexpr std::size_t kLongest = 16;

// Why the text is not a plain decimal number, or nullptr when it is one.
const char *notPlainDecimal(const char *text) {
    const std::size_t length = std::strlen(text);
    if (length == 0)
        return "is empty";
    // Sixteen characters still pass; the seventeenth is refused.
    if (length > kLongest)
        return "is too long";
    // strtod would also take signs, exponents, hexadecimal, leading spaces, "inf" and "nan"; each
    // of these fails here at its first character that is neither a digit nor a full stop.
    bool digit = false, point = false;
    for (const char *c = text; *c; ++c) {
        if (*c >= '0' && *c <= '9')
            digit = true;
        else if (*c == '.' && !point)
            point = true;
        else
            return "is not a plain decimal number (digits and at most one full stop)";
    }
    // ".5" and "5." pass, while "." alone comes through the loop without a digit.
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
    // Bytes from 0x80 up are refused whether char is signed (they are negative, so below 0x20) or
    // unsigned (they are above 0x7f).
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
    // strtod takes its decimal point from the locale, so this object has to live until the loop is
    // done: under a decimal comma, "1.25" would be read as 1.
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
        // Compared as a double, before it is narrowed: 0.0999999999 is refused here, but as a
        // float it would round to just above 0.1 and pass.
        if (!std::isfinite(value) || value < kLowestGamma || value > kHighestGamma) {
            problem = which + "is outside xgamma's range 0.100 to 10.000";
            return std::nullopt;
        }
        values[i] = float(value);
    }
    return gamma_values::GammaTriple{values[0], values[1], values[2]};
}
} // namespace

namespace {
// The options before the gammas, taken into the request; the index of the first gamma, or 0
// with `problem` set.
int takeOptions(int argc, const char *const *argv, SaveRequest &request, std::string &problem) {
    // Kept apart from request.screen, whose default 0 is also a valid choice: "--screen 0 --screen
    // 0" is still a repeat.
    bool screenGiven = false;
    int at = 1;
    // Starts past the program's name, so a good result is at least 1 and 0 is free to mean
    // failure. A value such as "-1" has a single dash, ends the options and is left for
    // channelValues to refuse.
    for (; at < argc && std::strncmp(argv[at], "--", 2) == 0; at += 2) {
        const std::string option = argv[at];
        const std::string which =
            "argument " + std::to_string(at) + " \"" + shown(argv[at]) + "\" ";
        if (option != "--screen" && option != "--server-output") {
            problem = which + "is no option of the helper's (--screen, --server-output)";
            return 0;
        }
        // The next argument is the value whatever it looks like: in "--screen --server-output" the
        // second word is refused as a screen number, not read as an option.
        if (at + 1 >= argc) {
            problem = which + "needs a value";
            return 0;
        }
        const char *value = argv[at + 1];
        const std::string what =
            "argument " + std::to_string(at + 1) + " (" + option + ") \"" + shown(value) + "\" ";
        if (option == "--screen") {
            // Two digits at most keep atoi from overflowing. "07" is taken as 7, "007" is refused.
            const bool digits = std::strlen(value) >= 1 && std::strlen(value) <= 2 &&
                                std::strspn(value, "0123456789") == std::strlen(value);
            if (screenGiven || !digits || unsigned(std::atoi(value)) >= kScreens) {
                problem = what + (screenGiven ? "gives the screen a second time"
                                              : "is no X screen number (0 to " +
                                                    std::to_string(kScreens - 1) + ")");
                return 0;
            }
            screenGiven = true;
            request.screen = unsigned(std::atoi(value));
            continue;
        }
        const bool again = std::find(request.serverOutputs.begin(), request.serverOutputs.end(),
                                     value) != request.serverOutputs.end();
        // The size is tested before the name is added, so the list can reach kMostServerOutputs
        // but not pass it.
        if (!isOutputName(value) || again || request.serverOutputs.size() == kMostServerOutputs) {
            problem =
                what + (!isOutputName(value) ? "is no output name (1 to 64 bytes of printable "
                                               "ASCII, without a space, a quote or a backslash)"
                        : again              ? "names a server output a second time"
                                             : "is one server output more than the " +
                                      std::to_string(kMostServerOutputs) + " a save takes");
            return 0;
        }
        request.serverOutputs.push_back(value);
    }
    return at;
}
} // namespace

std::optional<SaveRequest> saveArguments(int argc, const char *const *argv, std::string &problem) {
    SaveRequest request;
    // With argc 0 there is not even a program name to skip; the count below then comes to 0 and is
    // refused.
    const int gammasFrom = argc > 0 ? takeOptions(argc, argv, request, problem) : 1;
    if (gammasFrom == 0)
        return std::nullopt;
    // An output takes four arguments and the screen three, so a remainder of 3 can only mean a
    // screen. Eleven arguments are the screen and (11 - 3) / 4 = 2 outputs; eight are two outputs
    // alone.
    const int count = argc > gammasFrom ? argc - gammasFrom : 0;
    // The screen's three values first, where there are any: then each output's four.
    const bool screen = count % 4 == 3;
    const int outputs = (screen ? count - 3 : count) / 4;
    // No arguments at all would pass the test of the remainder, so the lower bound is what refuses
    // them.
    if (count < 3 || (!screen && count % 4 != 0) || std::size_t(outputs) > kMostOutputs) {
        problem = "needs the red, green and blue gamma of the screen, or those of each output "
                  "followed by its name (at most " +
                  std::to_string(kMostOutputs) + "), or both; got " + std::to_string(count) +
                  " arguments";
        return std::nullopt;
    }
    // The count checked above is made up of whole groups, so the values and the name read in each
    // round lie within argv.
    for (int first = gammasFrom; first < argc;) {
        const bool forScreen = screen && first == gammasFrom;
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
            // The screen's entry has an empty output, which isOutputName refuses as a name, so it
            // cannot match here.
            for (const GammaFor &before : request.gammas)
                if (before.output == gamma.output) {
                    problem = which + "names an output a second time";
                    return std::nullopt;
                }
        }
        request.gammas.push_back(gamma);
        first += forScreen ? 3 : 4;
    }
    return request;
}

std::vector<std::string> requestArguments(const SaveRequest &request) {
    std::vector<std::string> arguments;
    // Screen 0 is left out because it is what saveArguments assumes without the option.
    if (request.screen != 0)
        arguments.insert(arguments.end(), {"--screen", std::to_string(request.screen)});
    for (const std::string &output : request.serverOutputs)
        arguments.insert(arguments.end(), {"--server-output", output});
    for (const GammaFor &gamma : request.gammas) {
        for (const float value : {gamma.triple.red, gamma.triple.green, gamma.triple.blue}) {
            char text[32];
            // Without a precision, to_chars gives the shortest digits that read back as the same
            // float, with a full stop in any locale. The fixed format keeps out exponents, which
            // notPlainDecimal refuses.
            const auto written =
                std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
            std::string argument(text, written.ptr);
            // Three decimals at least, as the Gamma line has them.
            const std::size_t point = argument.find('.');
            const std::size_t decimals =
                point == std::string::npos ? 0 : argument.size() - point - 1;
            if (point == std::string::npos)
                argument += '.';
            // 1 becomes "1" and then "1.000", 1.25 becomes "1.250", and 0.87654 stays as it is.
            if (decimals < 3)
                argument.append(3 - decimals, '0');
            arguments.push_back(std::move(argument));
        }
        // The screen's entry adds no name, so it is read back correctly only as the first of the
        // gammas: after an output's group, its values would shift the grouping.
        if (!gamma.output.empty())
            arguments.push_back(gamma.output);
    }
    return arguments;
}

} // namespace config_save
