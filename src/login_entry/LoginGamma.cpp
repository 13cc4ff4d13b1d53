// SPDX-License-Identifier: MIT
#include "login_entry/LoginGamma.h"

#include "gamma_values/CNumericLocale.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace login_entry {

namespace {
using gamma_values::GammaTriple;
using gamma_values::threeDecimals;

constexpr std::string_view kOutputsKey = "X-Gammatune-Outputs=";
constexpr std::string_view kAllDisplaysKey = "X-Gammatune-AllDisplays=";
constexpr std::string_view kExecKey = "Exec=";

std::string valuesText(GammaTriple values) {
    return threeDecimals(values.red) + " " + threeDecimals(values.green) + " " +
           threeDecimals(values.blue);
}

// The program as the Exec key of a desktop entry writes it: as it is where it holds nothing the
// key's quoting treats specially, else in double quotes, with `"`, `` ` ``, `$` and `\` escaped
// (and the backslash of that escaping doubled, as the key's own escaping asks); `%` doubled.
std::string execProgram(const std::string &program) {
    const bool plain = program.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVW"
                                                 "XYZ0123456789/._+-") == std::string::npos;
    if (plain)
        return program;
    std::string quoted = "\"";
    for (const char c : program) {
        if (c == '\\')
            quoted += "\\\\\\\\";
        else if (c == '"' || c == '`' || c == '$')
            quoted += std::string("\\\\") + c;
        else if (c == '%')
            quoted += "%%";
        else
            quoted += c;
    }
    return quoted + "\"";
}

std::string outputsLine(const LoginGamma &kept) {
    std::string line;
    for (const auto &[output, values] : kept.outputs)
        line += (line.empty() ? "" : " ") + output + " " + valuesText(values);
    return line;
}

// The values of an entry of an earlier version, which ran xgamma itself.
std::optional<GammaTriple> xgammaValues(std::string_view exec) {
    const std::size_t at = exec.find("xgamma -rgamma ");
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string command(exec.substr(at));
    const gamma_values::CNumericLocale numbersWithFullStop;
    GammaTriple values{};
    if (std::sscanf(command.c_str(), "xgamma -rgamma %f -ggamma %f -bgamma %f", &values.red,
                    &values.green, &values.blue) != 3)
        return std::nullopt;
    return values;
}

std::optional<GammaTriple> tripleValues(std::string_view line) {
    std::istringstream words{std::string(line)};
    words.imbue(std::locale::classic());
    GammaTriple values{};
    if (words >> values.red >> values.green >> values.blue)
        return values;
    return std::nullopt;
}

std::vector<std::pair<std::string, GammaTriple>> outputValues(std::string_view line) {
    std::vector<std::pair<std::string, GammaTriple>> outputs;
    std::istringstream words{std::string(line)};
    words.imbue(std::locale::classic());
    std::string name;
    GammaTriple values{};
    while (words >> name >> values.red >> values.green >> values.blue)
        outputs.emplace_back(name, values);
    return outputs;
}
} // namespace

std::optional<GammaTriple> LoginGamma::valuesFor(std::string_view output) const {
    if (output.empty())
        return allDisplays;
    for (const auto &[name, values] : outputs)
        if (name == output)
            return values;
    return std::nullopt;
}

void LoginGamma::keep(std::string_view output, GammaTriple values) {
    if (output.empty()) {
        allDisplays = values;
        return;
    }
    for (auto &[name, kept] : outputs)
        if (name == output) {
            kept = values;
            return;
        }
    outputs.emplace_back(std::string(output), values);
}

void LoginGamma::drop(std::string_view output) {
    if (output.empty())
        allDisplays.reset();
    else
        std::erase_if(outputs, [output](const auto &kept) { return kept.first == output; });
}

std::string loginEntryText(const LoginGamma &kept, const std::string &program) {
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=Display Gamma\n"
                       "Comment=Keeps the display gamma chosen in Display Gamma, also for a "
                       "monitor plugged in later\n"
                       "Exec=" +
                       execProgram(program.empty() ? "gammatune" : program) +
                       " --keep\n"
                       "NoDisplay=true\n"
                       "X-GNOME-Autostart-enabled=true\n";
    if (kept.allDisplays)
        text += std::string(kAllDisplaysKey) + valuesText(*kept.allDisplays) + "\n";
    if (!kept.outputs.empty())
        text += std::string(kOutputsKey) + outputsLine(kept) + "\n";
    return text;
}

LoginGamma readLoginGamma(std::string_view text) {
    LoginGamma kept;
    std::optional<std::string_view> exec, allDisplays, outputs;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        if (line.starts_with(kExecKey))
            exec = line.substr(kExecKey.size());
        else if (line.starts_with(kAllDisplaysKey))
            allDisplays = line.substr(kAllDisplaysKey.size());
        else if (line.starts_with(kOutputsKey))
            outputs = line.substr(kOutputsKey.size());
        at = end + 1;
    }
    if (!exec)
        return kept;
    // Today's entry runs the keeper and keeps its values in keys of their own; an earlier one
    // ran xgamma with them.
    const bool keeper = exec->ends_with(" --keep");
    if (!keeper && !xgammaValues(*exec) && !outputs)
        return kept;
    kept.allDisplays = allDisplays ? tripleValues(*allDisplays) : xgammaValues(*exec);
    if (outputs)
        kept.outputs = outputValues(*outputs);
    return kept;
}

} // namespace login_entry
