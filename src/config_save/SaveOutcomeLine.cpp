// SPDX-License-Identifier: MIT
#include "config_save/SaveOutcomeLine.h"

#include <charconv>
#include <vector>

namespace config_save {

namespace {
// Writes a SaveOutcome as one line of 16 tab-separated fields and reads such a line back. Both
// directions use the same word tables, and the reader finds each field by its position, so the
// order of the add() calls and the reader's indexes must change together. Text fields are escaped
// before they are joined and unescaped after the split, so a tab in the line can only be a
// separator.
template <typename Value, std::size_t N>
std::string_view wordOf(const OutcomeWord<Value> (&words)[N], Value value) {
    for (const auto &known : words)
        if (known.value == value)
            return known.word;
    // A new enum value needs an entry in its table: without one it would be written as the first
    // word, which for a kind is "saved".
    return words[0].word;
}

template <typename Value, std::size_t N>
std::optional<Value> valueOf(const OutcomeWord<Value> (&words)[N], std::string_view word) {
    for (const auto &known : words)
        if (known.word == word)
            return known.value;
    return std::nullopt;
}

// The backslash is doubled too, so that a backslash followed by a t in a path comes back as those
// two characters and not as a tab.
std::string escaped(const std::string &field) {
    std::string out;
    for (char c : field) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::optional<std::string> unescaped(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        // Steps on to the character after the backslash; a backslash that ends the field has none,
        // and the whole field is refused.
        if (++i == field.size())
            return std::nullopt;
        switch (field[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// Empty fields are kept, so n tabs give n + 1 parts and an empty line gives one. The parts are
// views into `line` and must not outlive its text.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos)
            return parts;
        start = tab + 1;
    }
}
} // namespace

HelperStatus helperStatusOf(const SaveOutcome &outcome) {
    for (const auto &known : kKindWords)
        if (known.value == outcome.kind)
            return known.status;
    return kHelperFailed;
}

std::string outcomeLine(const SaveOutcome &outcome) {
    std::string line;
    // The tab depends on the line having text already, so the first field must not be empty; the
    // kind's word never is. Later empty fields still get their tab.
    const auto add = [&line](std::string_view field) {
        if (!line.empty())
            line += '\t';
        line += field;
    };
    add(wordOf(kKindWords, outcome.kind));
    add(wordOf(kStepWords, outcome.step));
    add(std::to_string(outcome.error));
    add(escaped(outcome.path));
    add(escaped(outcome.other));
    add(escaped(outcome.section));
    add(wordOf(kWhyWords, outcome.why));
    add(escaped(outcome.layout));
    add(escaped(outcome.screen));
    add(escaped(outcome.monitor));
    add(outcome.dependsOnSeat ? "1" : "0");
    add(escaped(outcome.previous));
    add(escaped(outcome.output));
    add(wordOf(kFateWords, outcome.fate));
    add(std::to_string(outcome.line));
    add(escaped(outcome.config));
    return line;
}

std::optional<SaveOutcome> parseOutcomeLine(std::string_view line) {
    // Without this the newline would end up in the last field, `config`, as unescaped() copies a
    // bare one.
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    const std::vector<std::string_view> parts = fields(line);
    if (parts.size() != 16)
        return std::nullopt;
    const auto kind = valueOf(kKindWords, parts[0]);
    const auto step = valueOf(kStepWords, parts[1]);
    const auto why = valueOf(kWhyWords, parts[6]);
    const auto fate = valueOf(kFateWords, parts[13]);
    // from_chars stops at the first character that does not fit, so the end is compared too: "12x"
    // is refused. It takes a minus sign for an int, hence the separate test of `error` below.
    const auto number = [](std::string_view field, auto &value) {
        const auto [end, problem] =
            std::from_chars(field.data(), field.data() + field.size(), value);
        return problem == std::errc() && end == field.data() + field.size() && !field.empty();
    };
    int error = 0;
    unsigned long lineNumber = 0;
    // Positions of the escaped fields in the line; text[i] belongs to the i-th of them, so text[6]
    // is parts[11], `previous`.
    constexpr std::size_t kTextFields[] = {3, 4, 5, 7, 8, 9, 11, 12, 15};
    std::optional<std::string> text[std::size(kTextFields)];
    for (std::size_t i = 0; i < std::size(kTextFields); ++i)
        text[i] = unescaped(parts[kTextFields[i]]);
    const bool seatKnown = parts[10] == "0" || parts[10] == "1";
    if (!kind || !step || !why || !fate || !number(parts[2], error) || error < 0 || !seatKnown ||
        !number(parts[14], lineNumber))
        return std::nullopt;
    for (const auto &field : text)
        if (!field)
            return std::nullopt;
    SaveOutcome outcome;
    outcome.kind = *kind;
    outcome.step = *step;
    outcome.error = error;
    outcome.path = *text[0];
    outcome.other = *text[1];
    outcome.section = *text[2];
    outcome.why = *why;
    outcome.layout = *text[3];
    outcome.screen = *text[4];
    outcome.monitor = *text[5];
    outcome.dependsOnSeat = parts[10] == "1";
    outcome.previous = *text[6];
    outcome.output = *text[7];
    outcome.fate = *fate;
    outcome.line = lineNumber;
    outcome.config = *text[8];
    return outcome;
}

} // namespace config_save
