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
constexpr std::string_view kExecKey = "Exec=";

std::string xgammaCommand(GammaTriple values) {
    return "xgamma -rgamma " + threeDecimals(values.red) + " -ggamma " +
           threeDecimals(values.green) + " -bgamma " + threeDecimals(values.blue);
}

// The output's name as it stands in the shell's script, which the entry's Exec key holds in
// double quotes: in single quotes for the shell (a name has none), each "$" and "`" escaped
// for the quoting of Exec (whose backslash the entry's own escaping doubles), "%" doubled.
std::string quotedName(const std::string &name) {
    std::string quoted = "'";
    for (const char c : name) {
        if (c == '$' || c == '`')
            quoted += "\\\\";
        quoted += c;
        if (c == '%')
            quoted += '%';
    }
    return quoted + "'";
}

std::string xrandrCommand(const std::string &output, GammaTriple values) {
    return "xrandr --output " + quotedName(output) + " --gamma " + threeDecimals(values.red) + ":" +
           threeDecimals(values.green) + ":" + threeDecimals(values.blue);
}

std::string execLine(const LoginGamma &kept) {
    if (kept.outputs.empty())
        return kept.allDisplays ? xgammaCommand(*kept.allDisplays) : "true";
    std::string script;
    const auto add = [&script](const std::string &command) {
        script += (script.empty() ? "" : "; ") + command;
    };
    if (kept.allDisplays)
        add(xgammaCommand(*kept.allDisplays));
    for (const auto &[output, values] : kept.outputs)
        add(xrandrCommand(output, values));
    return "sh -c \"" + script + "\"";
}

std::string outputsLine(const LoginGamma &kept) {
    std::string line;
    for (const auto &[output, values] : kept.outputs)
        line += (line.empty() ? "" : " ") + output + " " + threeDecimals(values.red) + " " +
                threeDecimals(values.green) + " " + threeDecimals(values.blue);
    return line;
}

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

std::string loginEntryText(const LoginGamma &kept) {
    std::string text = "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=Display Gamma\n"
                       "Comment=Sets the display gamma chosen in Display Gamma at login\n"
                       "Exec=" +
                       execLine(kept) +
                       "\n"
                       "NoDisplay=true\n"
                       "X-GNOME-Autostart-enabled=true\n";
    if (!kept.outputs.empty())
        text += std::string(kOutputsKey) + outputsLine(kept) + "\n";
    return text;
}

LoginGamma readLoginGamma(std::string_view text) {
    LoginGamma kept;
    std::optional<std::string_view> exec, outputs;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        if (line.starts_with(kExecKey))
            exec = line.substr(kExecKey.size());
        else if (line.starts_with(kOutputsKey))
            outputs = line.substr(kOutputsKey.size());
        at = end + 1;
    }
    if (!exec)
        return kept;
    kept.allDisplays = xgammaValues(*exec);
    if (outputs)
        kept.outputs = outputValues(*outputs);
    return kept;
}

} // namespace login_entry
