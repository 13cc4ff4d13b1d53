// SPDX-License-Identifier: MIT
#include "config_reader/ConfigScanner.h"

#include "config_reader/Lexer.h"
#include "config_reader/LineSkip.h"
#include "config_reader/MonitorReader.h"
#include "config_reader/NameKey.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <string>
#include <unordered_set>

namespace config_reader {

namespace {
// Turns configuration bytes, fed in blocks, into a ConfigIndex in one pass. The feed loop passes
// over quiet lines and gives the rest to the lexer, whose callbacks route each token by the kind
// of the open section: Monitor tokens go to that section's MonitorReader, while Screen, layout,
// flags and device tokens go through simpleToken(), with want_ holding what the entry waits for.
// Removals are decided at the end of a line, since they depend on what else it holds, so a Monitor
// section is indexed only after the line it closes on. finish() must come last, as it settles
// whatever is still open.
bool isWord(const Token &token, std::string_view key) {
    return token.kind == TokenKind::Word && !token.cut && token.text == key;
}

std::optional<Name> nameOf(const Token &token) {
    if (token.kind != TokenKind::String || token.cut)
        return std::nullopt;
    return Name{std::string(token.text), nameKey(token.text)};
}

// A Monitor section being read, and the changes a save there would make.
struct MonitorBuild {
    MonitorBuild(off_t begin, bool withOptions) : reader(begin, withOptions) {}

    // A removal held back until the section is complete, because whether a comment line goes
    // depends on the Gamma line's place, which finishMonitor() asks the reader for.
    struct Change {
        Edit edit;
        bool comment = false; // a comment line about gamma, which goes only before the line
    };
    MonitorReader reader;
    std::vector<Change> changes;
    bool overflowed = false;
    off_t end = 0;
};
} // namespace

class ConfigScanner::Parser final : public LexerListener {
public:
    // Skipping the first `start` bytes keeps the lexer's offsets those of the whole file when a
    // scan begins partway through it.
    Parser(ScanOptions options, off_t start)
        : options_(std::move(options)), lexer_(*this), lineStart_(start) {
        lexer_.skip(std::size_t(start));
    }

    void feed(const char *data, std::size_t size);
    ConfigIndex finish();

    void token(const Token &token) override;
    void comment(off_t begin, off_t end, bool gamma) override;
    void lineBreak(off_t begin, off_t end) override;

private:
    // SectionName lasts for one token, the one right after "Section".
    enum class Kind { TopLevel, SectionName, Monitor, Screen, Layout, Flags, Device, Other };
    // What the entry being read expects next. It survives line ends, so an entry's value may stand
    // on a later line.
    enum class Want {
        Nothing,
        Identifier,
        Monitor,
        Device,
        MatchSeat,
        OptionName,
        OptionValue,
        ScreenEntry,
        ScreenName,
        SubsectionName,
        Depth,
        DefaultDepth
    };
    // A run of a Gamma entry's tokens on the current line.
    struct Span {
        // The section the tokens belong to, kept here because it may have closed before the line
        // ends, when monitor_ no longer points to it.
        MonitorBuild *owner;
        off_t begin, end;
        // Whether another token touches the run with no byte between; with both set, removing the
        // run would push its two neighbours together.
        bool joinedBefore, joinedAfter;
    };

    SkipMode skipMode() const;
    void skipped(bool tokensMissed);
    void openSection(const Token &name);
    void closeSection(off_t end);
    void closeMonitor(off_t end);
    void simpleToken(const Token &token);
    bool expected(const Token &token);
    void keyword(const Token &token);
    void option(const Name &name, const std::optional<Name> &value);
    void endLine(off_t end);
    void change(MonitorBuild &build, Edit edit, bool comment);
    void finishMonitor(MonitorBuild &build);

    ScanOptions options_;
    Lexer lexer_;
    ConfigIndex index_;
    // Keys of the Identifiers already indexed; a later Monitor section with the same key is
    // dropped.
    std::unordered_set<std::string> monitorNames_;

    Kind kind_ = Kind::TopLevel;
    off_t sectionBegin_ = 0;
    // The open Monitor section, and one that closed on the current line, whose Gamma tokens on
    // it are still to be removed.
    std::deque<MonitorBuild> monitors_;
    // Points into monitors_, or is null outside a Monitor section. A deque keeps it valid while
    // builds are added at the back and finished ones leave at the front.
    MonitorBuild *monitor_ = nullptr;
    ScreenSection screen_;
    LayoutSection layout_;
    DeviceSection device_;
    std::optional<Name> flagsLayout_;
    bool flagsLayoutSeen_ = false;
    Want want_ = Want::Nothing;
    // The option still waiting for its value while want_ is OptionValue.
    Name optionName_;
    std::optional<unsigned long> screenNumber_;
    int depth_ = 0;
    bool inDisplay_ = false; // in a Screen section's Display subsection

    off_t lineStart_;
    bool lineTokens_ = false;
    // Set by a token that is not part of a Gamma entry; the line must then stay, and only the
    // spans in it go.
    bool lineOtherTokens_ = false;
    bool lineGammaComment_ = false;
    bool lastWasGamma_ = false;
    // -1 until the line has a token, a value that no token's begin can equal.
    off_t lastTokenEnd_ = -1;
    std::vector<Span> spans_;
    bool endsInLineBreak_ = true;
};

ConfigScanner::ConfigScanner(ScanOptions options, off_t start)
    : parser_(std::make_unique<Parser>(std::move(options), start)) {}
// Defined here, where Parser is a complete type, as destroying it through a unique_ptr requires.
ConfigScanner::~ConfigScanner() = default;

void ConfigScanner::feed(const char *data, std::size_t size) {
    parser_->feed(data, size);
}

ConfigIndex ConfigScanner::finish() {
    return parser_->finish();
}

void ConfigScanner::Parser::feed(const char *data, std::size_t size) {
    // An empty block leaves the answer of the block before it standing.
    if (size > 0)
        endsInLineBreak_ = data[size - 1] == '\n' || data[size - 1] == '\r';
    std::size_t used = 0;
    while (used < size) {
        if (lexer_.atServerLineStart()) {
            const SkipMode mode = skipMode();
            const std::size_t quiet = quietLines(data + used, size - used, mode);
            if (quiet > 0) {
                lexer_.skip(quiet);
                used += quiet;
                // Unless the mode sought all words, tokens may have been passed over unseen, and a
                // Monitor section's reader has to know that.
                skipped(mode.words != SoughtWords::All);
                if (used == size)
                    break;
            }
        }
        // The lexer says how many bytes it took; what remains goes round the loop again, where
        // another skip may be possible.
        used += lexer_.feed(data + used, size - used, true);
    }
}

// Decides by the open section how much may be passed over. In a section of no interest, or a
// Device section when output options are not asked for, only the section's end is sought.
SkipMode ConfigScanner::Parser::skipMode() const {
    switch (kind_) {
    case Kind::Monitor:
        return monitor_->reader.skipMode();
    case Kind::Device:
        if (options_.outputOptions)
            return {};
        [[fallthrough]];
    case Kind::Other:
        return {SoughtWords::SectionEnd, false};
    case Kind::TopLevel:
    case Kind::SectionName:
    case Kind::Screen:
    case Kind::Layout:
    case Kind::Flags:
        break;
    }
    return {};
}

void ConfigScanner::Parser::skipped(bool tokensMissed) {
    // Without this the next whole-line removal would start too early and take the skipped lines
    // with it.
    lineStart_ = lexer_.offset();
    if (kind_ == Kind::Monitor)
        monitor_->reader.skipped(tokensMissed);
}

void ConfigScanner::Parser::token(const Token &token) {
    bool gamma = false;
    switch (kind_) {
    case Kind::TopLevel:
        if (isWord(token, "section")) {
            kind_ = Kind::SectionName;
            sectionBegin_ = token.begin;
        }
        break;
    case Kind::SectionName:
        // Whatever follows "Section" is used up as its type, even a token that cannot name one.
        openSection(token);
        break;
    case Kind::Monitor:
        if (isWord(token, "endsection")) {
            // The reader has to hear of the end first, because closeMonitor() sets monitor_ to
            // null.
            monitor_->reader.endSection(token);
            closeMonitor(token.end);
        } else {
            gamma = monitor_->reader.token(token);
        }
        break;
    case Kind::Screen:
    case Kind::Layout:
    case Kind::Flags:
    case Kind::Device:
    case Kind::Other:
        // Tested before any pending want_, so EndSection closes the section even where an entry
        // still waits for a value.
        if (isWord(token, "endsection"))
            closeSection(token.end);
        else if (kind_ != Kind::Other)
            simpleToken(token);
        break;
    }
    // What the line's Gamma tokens are beside.
    if (gamma) {
        // Neighbouring Gamma tokens grow one span, so the blanks between them go too: tokens at
        // [4, 9) and [10, 13) become the single edit [4, 13).
        if (lastWasGamma_ && !spans_.empty())
            spans_.back().end = token.end;
        else
            spans_.push_back(
                {monitor_, token.begin, token.end, lastTokenEnd_ == token.begin, false});
    } else {
        lineOtherTokens_ = true;
        if (lastWasGamma_)
            spans_.back().joinedAfter = token.begin == spans_.back().end;
    }
    lastWasGamma_ = gamma;
    lastTokenEnd_ = token.end;
    lineTokens_ = true;
}

// A flag is enough, since a comment about gamma is removed only as a whole line and endLine()
// knows the line's bounds.
void ConfigScanner::Parser::comment(off_t, off_t, bool gamma) {
    lineGammaComment_ = lineGammaComment_ || gamma;
}

void ConfigScanner::Parser::lineBreak(off_t, off_t end) {
    endLine(end);
}

// Sends a removal to the caller's callback, or keeps it in the build when there is none. A
// callback needs knownPlace to be set, because comment lines are then judged here and not in
// finishMonitor(). With the place at 200, comment lines [150, 180) and [200, 230) go, while [230,
// 260) stays.
void ConfigScanner::Parser::change(MonitorBuild &build, Edit edit, bool comment) {
    if (options_.change) {
        const GammaPlace &place = *options_.knownPlace;
        if (!comment || edit.end <= place.at || edit.begin == place.at)
            options_.change(edit);
        return;
    }
    if (build.overflowed)
        return;
    // Past the limit the whole list is dropped, not just the excess: with maxChanges 2 the third
    // change empties it, and later ones return above.
    if (build.changes.size() >= options_.maxChanges) {
        build.overflowed = true;
        build.changes.clear();
        build.changes.shrink_to_fit();
        return;
    }
    build.changes.push_back({std::move(edit), comment});
}

// The line [lineStart_, end) has been read: its Gamma entries go, whole where it holds nothing
// else; a comment line about gamma may go.
void ConfigScanner::Parser::endLine(off_t end) {
    // With no other token on the line, no section can have ended on it, so the first span's owner
    // is the owner of them all. A comment behind the entry goes with the line.
    if (!lineOtherTokens_ && !spans_.empty()) {
        change(*spans_.front().owner, {lineStart_, end, {}}, false);
    } else {
        for (const Span &span : spans_)
            // Tokens on both sides stay apart.
            change(*span.owner,
                   {span.begin, span.end, span.joinedBefore && span.joinedAfter ? " " : ""}, false);
    }
    if (kind_ == Kind::Monitor) {
        // Only a line without tokens counts as a comment line; a comment after an entry must not
        // take the entry with it.
        if (!lineTokens_ && lineGammaComment_)
            change(*monitor_, {lineStart_, end, {}}, true);
        monitor_->reader.lineEnded(end);
    }
    spans_.clear();
    // Sections that ended on this line are complete now.
    while (!monitors_.empty() && &monitors_.front() != monitor_) {
        // Finishing from the front keeps the index in the file's order. A section still open is
        // the last build, and the loop stops there.
        finishMonitor(monitors_.front());
        monitors_.pop_front();
    }
    lineStart_ = end;
    lineTokens_ = lineOtherTokens_ = lineGammaComment_ = lastWasGamma_ = false;
    lastTokenEnd_ = -1;
}

void ConfigScanner::Parser::openSection(const Token &name) {
    // The keys compared below begin with "=". A token that gives no name leaves the key empty, so
    // the section becomes Other but is still counted.
    const std::optional<Name> type = nameOf(name);
    const std::string key = type ? type->key : std::string();
    kind_ = key == "=monitor"        ? Kind::Monitor
            : key == "=screen"       ? Kind::Screen
            : key == "=serverlayout" ? Kind::Layout
            : key == "=serverflags"  ? Kind::Flags
            : key == "=device"       ? Kind::Device
                                     : Kind::Other;
    want_ = Want::Nothing;
    depth_ = 0;
    inDisplay_ = false;
    ++index_.sections;
    if (kind_ == Kind::Monitor) {
        // The build of a section that closed earlier on this same line may still be in front of
        // this one.
        monitors_.emplace_back(sectionBegin_, options_.outputOptions);
        monitor_ = &monitors_.back();
    }
    // Every kind's data starts afresh, because closeSection() moves it out and a moved-from value
    // cannot be relied on to be empty.
    screen_ = {};
    layout_ = {};
    device_ = {};
    flagsLayout_.reset();
    flagsLayoutSeen_ = false;
}

// Only detaches the section. Its build stays in monitors_ until the line has ended, since Gamma
// tokens before "EndSection" on the same line become edits only then.
void ConfigScanner::Parser::closeMonitor(off_t end) {
    monitor_->end = end;
    monitor_ = nullptr;
    kind_ = Kind::TopLevel;
}

void ConfigScanner::Parser::finishMonitor(MonitorBuild &build) {
    const std::optional<Name> &identifier = build.reader.identifier();
    // insert() stands last because it also records the key: a section without an Identifier claims
    // nothing, while the first one with a key claims it even if it has no place for a Gamma line.
    if (options_.change || !identifier || !monitorNames_.insert(identifier->key).second)
        return;
    MonitorSection section;
    section.identifier = *identifier;
    section.begin = build.reader.begin();
    section.end = build.end;
    section.place = build.reader.place();
    section.overflowed = build.overflowed;
    section.monitorOptions = build.reader.monitorOptions();
    // The place is final now, so comment lines after it can be left out, save the one that starts
    // right at it. Without a place no removal is kept.
    for (MonitorBuild::Change &change : build.changes)
        if (section.place && (!change.comment || change.edit.end <= section.place->at ||
                              change.edit.begin == section.place->at))
            section.removals.push_back(std::move(change.edit));
    index_.monitors.push_back(std::move(section));
}

// Moves the gathered data into the index and returns to the top level. Monitor sections go through
// closeMonitor() instead.
void ConfigScanner::Parser::closeSection(off_t) {
    // An option right before the section's end stands without a value.
    if (want_ == Want::OptionValue)
        option(optionName_, std::nullopt);
    want_ = Want::Nothing;
    switch (kind_) {
    case Kind::Screen:
        index_.screens.push_back(std::move(screen_));
        break;
    case Kind::Layout:
        index_.layouts.push_back(std::move(layout_));
        break;
    case Kind::Flags:
        // A ServerFlags section replaces any before it, whatever it holds.
        index_.defaultLayout = flagsLayout_;
        index_.hasServerFlags = true;
        break;
    case Kind::Device:
        index_.devices.push_back(std::move(device_));
        break;
    case Kind::TopLevel:
    case Kind::SectionName:
    case Kind::Monitor:
    case Kind::Other:
        break;
    }
    kind_ = Kind::TopLevel;
}

void ConfigScanner::Parser::option(const Name &name, const std::optional<Name> &value) {
    if (kind_ == Kind::Flags) {
        // The separate flag is needed because an empty flagsLayout_ cannot tell an option without
        // a value from no option at all; either way a second one is ignored.
        if (!flagsLayoutSeen_ && name.key == nameKey("DefaultServerLayout")) {
            flagsLayoutSeen_ = true;
            flagsLayout_ = value;
        }
        return;
    }
    if (!isMonitorOption(name))
        return;
    if (kind_ == Kind::Screen && inDisplay_)
        screen_.displays.back().monitorOptions.push_back({name, value});
    else if (kind_ == Kind::Screen)
        screen_.monitorOptions.push_back({name, value});
    else if (kind_ == Kind::Device)
        device_.monitorOptions.push_back({name, value});
}

// The token that an entry of a Screen, ServerLayout, ServerFlags or Device section waits for;
// false when it is none, and the token starts an entry of its own.
bool ConfigScanner::Parser::expected(const Token &token) {
    const Want want = want_;
    // Cleared before the token is judged, so one that does not fit ends the wait; cases that need
    // a further token set it again.
    want_ = Want::Nothing;
    const std::optional<Name> name = nameOf(token);
    switch (want) {
    case Want::Nothing:
        return false;
    case Want::OptionValue:
        // In `Option "A" Option "B"` the second word is no string, so "A" is recorded without a
        // value and false lets that word start the next entry.
        option(optionName_, name);
        return bool(name);
    case Want::ScreenEntry:
        if (token.kind == TokenKind::Number) {
            const std::string digits(token.text);
            // Base 0 follows the digits' prefix: "010" is read as octal 8, and "0x" means
            // hexadecimal. The copy gives strtoul the terminated string it needs.
            screenNumber_ = std::strtoul(digits.c_str(), nullptr, 0);
            want_ = Want::ScreenName;
            return true;
        }
        [[fallthrough]];
    case Want::ScreenName:
        if (name)
            layout_.screens.push_back({screenNumber_, *name});
        return bool(name);
    case Want::Depth:
    case Want::DefaultDepth:
        if (token.kind != TokenKind::Number)
            return false;
        (want == Want::Depth ? screen_.displays.back().depth : screen_.defaultDepth) =
            std::strtoul(std::string(token.text).c_str(), nullptr, 0);
        return true;
    case Want::SubsectionName:
        // Another subsection's name is used up too, but inDisplay_ stays false, so its entries are
        // passed over.
        if (name && name->key == nameKey("Display")) {
            inDisplay_ = true;
            screen_.displays.emplace_back();
        }
        return bool(name);
    default:
        break;
    }
    if (!name)
        return false;
    switch (want) {
    case Want::Identifier: {
        // keyword() never asks for an Identifier in a flags section, which leaves Device as the
        // last case.
        std::optional<Name> &identifier = kind_ == Kind::Screen   ? screen_.identifier
                                          : kind_ == Kind::Layout ? layout_.identifier
                                                                  : device_.identifier;
        // The first Identifier stands, whereas a later Monitor, Device or MatchSeat entry
        // overwrites the one before.
        if (!identifier)
            identifier = name;
        break;
    }
    case Want::Monitor:
        screen_.monitor = name;
        break;
    case Want::Device:
        screen_.device = name;
        break;
    case Want::MatchSeat:
        (kind_ == Kind::Screen ? screen_.matchSeat : layout_.matchSeat) = name;
        break;
    case Want::OptionName:
        optionName_ = *name;
        want_ = Want::OptionValue;
        break;
    default:
        break;
    }
    return true;
}

// A token first answers the entry that waits for it, and only a word that does not can start a new
// one. In a layout, `Screen 0 "Main"` sets ScreenEntry, then stores 0 and sets ScreenName, then
// adds the screen "Main" with number 0.
void ConfigScanner::Parser::simpleToken(const Token &token) {
    if (expected(token) || token.kind != TokenKind::Word)
        return;
    keyword(token);
}

void ConfigScanner::Parser::keyword(const Token &token) {
    if (token.cut)
        return;
    const std::string_view key = token.text;
    if (key == "subsection") {
        ++depth_;
        if (kind_ == Kind::Screen && depth_ == 1)
            want_ = Want::SubsectionName;
        return;
    }
    if (key == "endsubsection") {
        // Held at zero for a stray EndSubSection: from -1 the next SubSection would only reach 0,
        // and its name would not be asked for.
        depth_ = std::max(0, depth_ - 1);
        inDisplay_ = false;
        return;
    }
    // Inside subsections just the Option and Depth entries directly in a Display count; the rest
    // must not pass for entries of the section itself.
    if (depth_ > 0) {
        if (inDisplay_ && depth_ == 1 && key == "option")
            want_ = Want::OptionName;
        else if (inDisplay_ && depth_ == 1 && key == "depth")
            want_ = Want::Depth;
        return;
    }
    if (key == "option") {
        want_ = Want::OptionName;
    } else if (key == "identifier" && kind_ != Kind::Flags) {
        want_ = Want::Identifier;
    } else if (key == "matchseat" && (kind_ == Kind::Screen || kind_ == Kind::Layout)) {
        want_ = Want::MatchSeat;
    } else if (kind_ == Kind::Screen && key == "defaultdepth") {
        want_ = Want::DefaultDepth;
    } else if (kind_ == Kind::Screen && (key == "monitor" || key == "device")) {
        want_ = key == "monitor" ? Want::Monitor : Want::Device;
    } else if (kind_ == Kind::Layout && key == "screen") {
        want_ = Want::ScreenEntry;
        // A number from an earlier Screen entry must not carry over to one written without a
        // number.
        screenNumber_.reset();
    }
}

ConfigIndex ConfigScanner::Parser::finish() {
    index_.lineFeedsBeforeAppending = lexer_.lineFeedsToFreshLine();
    lexer_.finish();
    const off_t size = lexer_.offset();
    index_.size = size;
    index_.endsInLineBreak = endsInLineBreak_;
    // A section the file ends in ends with it; a last line without a line break is no place for
    // a Gamma line to follow.
    if (kind_ == Kind::Monitor)
        monitor_->reader.endOfFile(size, index_.endsInLineBreak);
    // A last line without a break has not been through endLine() yet. This has to happen while the
    // section is still open, since a comment line is considered only when kind_ is Monitor.
    if (lineTokens_ || lineStart_ < size)
        endLine(size);
    if (kind_ == Kind::Monitor)
        closeMonitor(size);
    else if (kind_ != Kind::TopLevel && kind_ != Kind::SectionName)
        closeSection(size);
    // endLine() leaves an open section's build in place, so it is indexed here, after
    // closeMonitor() has set its end to the file's size.
    for (MonitorBuild &build : monitors_)
        finishMonitor(build);
    monitors_.clear();
    // The index is moved out, so finish() can be called only once.
    return std::move(index_);
}

ConfigIndex scanConfiguration(std::string_view text, std::size_t blockSize, ScanOptions options) {
    ConfigScanner scanner(std::move(options));
    // A block size of 0 would keep the loop from advancing. With 4, a text of 10 bytes is fed as
    // 4, 4 and 2.
    blockSize = std::max<std::size_t>(blockSize, 1);
    for (std::size_t at = 0; at < text.size(); at += blockSize)
        scanner.feed(text.data() + at, std::min(blockSize, text.size() - at));
    return scanner.finish();
}

} // namespace config_reader
