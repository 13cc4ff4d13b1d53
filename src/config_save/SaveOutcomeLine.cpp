// SPDX-License-Identifier: MIT
#include "config_save/SaveOutcomeLine.h"

#include <charconv>
#include <vector>

namespace config_save {

namespace {
using Kind = SaveOutcome::Kind;
using Why = SaveOutcome::Why;

template <typename Value> struct Word {
    Value value;
    std::string_view word;
};

constexpr Word<Kind> kKinds[] = {{Kind::Saved, "saved"},
                                 {Kind::NoTarget, "no-target"},
                                 {Kind::ConfigIsLink, "link"},
                                 {Kind::NotRegularFile, "not-regular"},
                                 {Kind::HardLinked, "hard-linked"},
                                 {Kind::UnsafeShape, "unsafe-shape"},
                                 {Kind::Failed, "failed"},
                                 {Kind::PackageFile, "package-file"},
                                 {Kind::SharedSection, "shared-section"},
                                 {Kind::DriverDependent, "driver-dependent"},
                                 {Kind::SharedWithOutput, "shared-with-output"},
                                 {Kind::OptionWithoutValue, "option-without-value"},
                                 {Kind::TooManyFiles, "too-many-files"},
                                 {Kind::AppliedTwice, "applied-twice"}};

constexpr Word<SaveStep> kSteps[] = {{SaveStep::None, "none"},
                                     {SaveStep::OpenLock, "open-lock"},
                                     {SaveStep::Lock, "lock"},
                                     {SaveStep::Busy, "busy"},
                                     {SaveStep::Read, "read"},
                                     {SaveStep::Create, "create"},
                                     {SaveStep::Remove, "remove"},
                                     {SaveStep::KeepRights, "keep-rights"},
                                     {SaveStep::Write, "write"},
                                     {SaveStep::Copy, "copy"},
                                     {SaveStep::Link, "link"},
                                     {SaveStep::Move, "move"},
                                     {SaveStep::SyncFolder, "sync-folder"},
                                     {SaveStep::Changed, "changed"},
                                     {SaveStep::Interrupted, "interrupted"}};

constexpr Word<Why> kWhys[] = {{Why::NoScreen, "no-screen"},
                               {Why::ScreenWithoutMonitor, "screen-without-monitor"},
                               {Why::ScreenNotFound, "screen-not-found"},
                               {Why::MonitorNotFound, "monitor-not-found"},
                               {Why::LayoutNotFound, "layout-not-found"}};

template <typename Value, std::size_t N>
std::string_view wordOf(const Word<Value> (&words)[N], Value value) {
    for (const auto &known : words)
        if (known.value == value)
            return known.word;
    return words[0].word;
}

template <typename Value, std::size_t N>
std::optional<Value> valueOf(const Word<Value> (&words)[N], std::string_view word) {
    for (const auto &known : words)
        if (known.word == word)
            return known.value;
    return std::nullopt;
}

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
    switch (outcome.kind) {
    case Kind::Saved:
        return kHelperSaved;
    case Kind::NoTarget:
        return kHelperNoTarget;
    case Kind::ConfigIsLink:
        return kHelperConfigIsLink;
    case Kind::NotRegularFile:
        return kHelperNotRegularFile;
    case Kind::HardLinked:
        return kHelperHardLinked;
    case Kind::UnsafeShape:
        return kHelperUnsafeShape;
    case Kind::PackageFile:
        return kHelperPackageFile;
    case Kind::SharedSection:
        return kHelperSharedSection;
    case Kind::DriverDependent:
        return kHelperDriverDependent;
    case Kind::SharedWithOutput:
        return kHelperSharedWithOutput;
    case Kind::OptionWithoutValue:
        return kHelperOptionWithoutValue;
    case Kind::TooManyFiles:
        return kHelperTooManyFiles;
    case Kind::AppliedTwice:
        return kHelperAppliedTwice;
    case Kind::Failed:
        break;
    }
    return kHelperFailed;
}

std::string outcomeLine(const SaveOutcome &outcome) {
    std::string line;
    const auto add = [&line](std::string_view field) {
        if (!line.empty())
            line += '\t';
        line += field;
    };
    add(wordOf(kKinds, outcome.kind));
    add(wordOf(kSteps, outcome.step));
    add(std::to_string(outcome.error));
    add(escaped(outcome.path));
    add(escaped(outcome.other));
    add(escaped(outcome.section));
    add(wordOf(kWhys, outcome.why));
    add(escaped(outcome.layout));
    add(escaped(outcome.screen));
    add(escaped(outcome.monitor));
    add(outcome.dependsOnSeat ? "1" : "0");
    add(escaped(outcome.previous));
    add(escaped(outcome.output));
    add(outcome.sectionAdded ? "1" : "0");
    add(std::to_string(outcome.line));
    add(escaped(outcome.config));
    add(outcome.fileCreated           ? "3"
        : outcome.fileRemoved         ? "2"
        : outcome.sectionWithoutGamma ? "5"
        : outcome.sectionRemoved      ? "1"
        : outcome.gammaRemoved        ? "4"
                                      : "0");
    return line;
}

std::optional<SaveOutcome> parseOutcomeLine(std::string_view line) {
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    const std::vector<std::string_view> parts = fields(line);
    if (parts.size() != 17)
        return std::nullopt;
    const auto kind = valueOf(kKinds, parts[0]);
    const auto step = valueOf(kSteps, parts[1]);
    const auto why = valueOf(kWhys, parts[6]);
    int error = 0;
    const auto [end, problem] =
        std::from_chars(parts[2].data(), parts[2].data() + parts[2].size(), error);
    constexpr std::size_t kTextFields[] = {3, 4, 5, 7, 8, 9, 11, 12, 15};
    std::optional<std::string> text[std::size(kTextFields)];
    for (std::size_t i = 0; i < std::size(kTextFields); ++i)
        text[i] = unescaped(parts[kTextFields[i]]);
    const auto flag = [](std::string_view field) -> std::optional<bool> {
        if (field == "0" || field == "1")
            return field == "1";
        return std::nullopt;
    };
    const std::optional<bool> seat = flag(parts[10]), added = flag(parts[13]);
    unsigned long lineNumber = 0;
    const auto [lineEnd, lineProblem] =
        std::from_chars(parts[14].data(), parts[14].data() + parts[14].size(), lineNumber);
    if (!kind || !step || !why || problem != std::errc() ||
        end != parts[2].data() + parts[2].size() || error < 0 || !seat || !added ||
        lineProblem != std::errc() || lineEnd != parts[14].data() + parts[14].size() ||
        parts[16].size() != 1 || parts[16][0] < '0' || parts[16][0] > '3')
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
    outcome.dependsOnSeat = *seat;
    outcome.previous = *text[6];
    outcome.output = *text[7];
    outcome.sectionAdded = *added;
    outcome.line = lineNumber;
    outcome.config = *text[8];
    outcome.sectionRemoved = parts[16] == "1" || parts[16] == "2" || parts[16] == "5";
    outcome.fileRemoved = parts[16] == "2";
    outcome.fileCreated = parts[16] == "3";
    outcome.gammaRemoved = parts[16] == "4";
    outcome.sectionWithoutGamma = parts[16] == "5";
    return outcome;
}

} // namespace config_save
