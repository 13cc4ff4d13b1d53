// SPDX-License-Identifier: MIT
#include "login_entry/LoginGamma.h"

#include "gamma_values/CNumericLocale.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace login_entry {

namespace {
using gamma_values::GammaTriple;
using gamma_values::threeDecimals;

constexpr std::string_view kOutputsKey = "X-Gammatune-Outputs=";
constexpr std::string_view kAllDisplaysKey = "X-Gammatune-AllDisplays=";
constexpr std::string_view kExecKey = "Exec=";
constexpr std::string_view kHiddenKey = "Hidden=";
// Marks the values as what the monitors show; an entry without it kept the layers.
constexpr std::string_view kShownMark = "X-Gammatune-Values=shown";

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
    // Searched for rather than expected at the start, because the command may stand inside sh -c
    // "...".
    const std::size_t at = exec.find("xgamma -rgamma ");
    if (at == std::string_view::npos)
        return std::nullopt;
    // sscanf needs a terminated string, which a view does not promise. Whatever follows the third
    // number is ignored.
    const std::string command(exec.substr(at));
    const gamma_values::CNumericLocale numbersWithFullStop;
    GammaTriple values{};
    if (std::sscanf(command.c_str(), "xgamma -rgamma %f -ggamma %f -bgamma %f", &values.red,
                    &values.green, &values.blue) != 3)
        return std::nullopt;
    return values;
}

// A word of a values key that stands for a number, well written or not: it begins as a number
// does (a digit, a sign, a full stop or a decimal comma), or is a word the C library reads as one.
bool looksLikeNumber(std::string_view word) {
    if (word.empty())
        return false;
    if (std::string_view("0123456789+-.,").find(word.front()) != std::string_view::npos)
        return true;
    std::string lower(word);
    for (char &c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower == "nan" || lower == "inf" || lower == "infinity";
}

// A finite number in C notation, the whole word.
std::optional<float> number(std::string_view word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0;;) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos)
            return words;
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
}

std::string quoted(std::string_view word) {
    std::string text(1, '"');
    text.append(word.substr(0, 64));
    text += '"';
    return text;
}

// Red, green and blue of `target` from its words, or the line that says what is wrong.
std::optional<GammaTriple> triple(const std::string &target,
                                  const std::vector<std::string_view> &words,
                                  std::vector<std::string> &problems) {
    for (std::string_view word : words)
        if (!number(word)) {
            problems.push_back("the login entry gives " + target + " " + quoted(word) +
                               ", which is not a number in C notation such as 1.200: " + target +
                               " is not applied");
            return std::nullopt;
        }
    if (words.size() != 3) {
        problems.push_back("the login entry gives " + target + " " +
                           std::to_string(words.size()) +
                           (words.size() == 1 ? " value" : " values") +
                           " where it takes three, red, green and blue: " + target +
                           " is not applied");
        return std::nullopt;
    }
    return GammaTriple{*number(words[0]), *number(words[1]), *number(words[2])};
}

// Each output's name and the values after it; a bad value leaves out that output alone. An
// output named twice takes the last of its values.
void readOutputs(std::string_view line, LoginGamma &kept, std::vector<std::string> &problems) {
    const std::vector<std::string_view> words = wordsOf(line);
    for (std::size_t at = 0; at < words.size();) {
        std::size_t end = at + 1;
        while (end < words.size() && looksLikeNumber(words[end]))
            ++end;
        if (looksLikeNumber(words[at])) {
            problems.push_back("the login entry gives " + quoted(words[at]) +
                               " where it names an output: it is not applied");
            at = end;
            continue;
        }
        const std::string name(words[at]);
        const std::vector<std::string_view> values(words.begin() + long(at) + 1,
                                                   words.begin() + long(end));
        if (const std::optional<GammaTriple> found = triple(name, values, problems)) {
            if (kept.valuesFor(name))
                problems.push_back("the login entry names " + name +
                                   " more than once: its last values, " + valuesText(*found) +
                                   ", are taken");
            kept.keep(name, *found);
        }
        at = end;
    }
}

// The first word of an Exec value, as the desktop entry rules read it: the value's own escapes
// (\\ for a backslash) first, then a word in double quotes with \", \`, \$ and \\ inside, or
// a plain one up to a blank; %% is a percent sign.
std::string execProgramOf(std::string_view exec) {
    std::string value;
    for (std::size_t at = 0; at < exec.size(); ++at)
        value += exec[at] == '\\' && at + 1 < exec.size() && exec[at + 1] == '\\' ? exec[++at]
                                                                               : exec[at];
    std::string program;
    std::size_t at = value.find_first_not_of(" \t");
    if (at == std::string::npos)
        return program;
    const bool quotedWord = value[at] == '"';
    for (at += quotedWord ? 1 : 0; at < value.size(); ++at) {
        const char c = value[at];
        if (quotedWord ? c == '"' : (c == ' ' || c == '\t'))
            break;
        if (quotedWord && c == '\\' && at + 1 < value.size())
            program += value[++at];
        else if (c == '%' && at + 1 < value.size() && value[at + 1] == '%')
            program += value[++at];
        else
            program += c;
    }
    return program;
}

// Hidden=true, as the XDG autostart rules read it: the entry is there to be ignored.
bool hidden(std::string_view value) {
    const std::vector<std::string_view> words = wordsOf(value);
    return words.size() == 1 && words.front() == "true";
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
    // Replacing in place keeps one value per name and leaves the order of the outputs, and so of
    // their commands, unchanged.
    for (auto &[name, kept] : outputs)
        if (name == output) {
            kept = values;
            return;
        }
    outputs.emplace_back(std::string(output), values);
}

// Dropping an output that is not kept changes nothing.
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
    return text + std::string(kShownMark) + "\n";
}

EntryText readEntryText(std::string_view text) {
    EntryText read;
    std::optional<std::string_view> exec, allDisplays, outputs;
    bool shown = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        if (line.starts_with(kExecKey))
            exec = line.substr(kExecKey.size());
        else if (line.starts_with(kAllDisplaysKey))
            allDisplays = line.substr(kAllDisplaysKey.size());
        else if (line.starts_with(kOutputsKey))
            outputs = line.substr(kOutputsKey.size());
        else if (line.starts_with(kHiddenKey))
            read.hidden = hidden(line.substr(kHiddenKey.size()));
        else if (line == kShownMark)
            shown = true;
        at = end + 1;
    }
    if (exec)
        read.program = execProgramOf(*exec);
    if (!exec || read.hidden)
        return read;
    // Today's entry runs the keeper and keeps its values in keys of their own; an earlier one
    // ran xgamma with them.
    const bool keeper = exec->ends_with(" --keep");
    if (!keeper && !xgammaValues(*exec) && !outputs)
        return read;
    read.kept.allDisplays = allDisplays
                                ? triple("all displays", wordsOf(*allDisplays), read.problems)
                                : xgammaValues(*exec);
    if (outputs)
        readOutputs(*outputs, read.kept, read.problems);
    read.kept.layered = !shown;
    return read;
}

LoginGamma readLoginGamma(std::string_view text) {
    return readEntryText(text).kept;
}

} // namespace login_entry
