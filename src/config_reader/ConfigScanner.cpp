// SPDX-License-Identifier: MIT
#include "config_reader/ConfigScanner.h"

#include "config_reader/Lexer.h"
#include "config_reader/LineSkip.h"
#include "config_reader/MonitorReader.h"
#include "config_reader/NameKey.h"
#include "config_reader/SectionReaders.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>

namespace config_reader {

namespace {
// Turns a configuration, fed in pieces, into a ConfigIndex. At a line start, lines without
// anything the open section needs are passed over in bulk; the rest goes through the lexer, which
// calls back with tokens, comments and line breaks, and the kind of the open section decides who
// gets a token. Removals of Gamma entries are gathered while a line is read and settled when it
// ends, since what goes depends on what else the line holds. Finishing settles whatever the end of
// the input leaves open and moves the index out, so it comes last and once.
bool isWord(const Token &token, std::string_view key) {
    return token.kind == TokenKind::Word && !token.cut && token.text == key;
}

std::optional<Name> nameOf(const Token &token) {
    // A string that was cut is not the whole name, so it gives none rather than a key that could
    // match another section.
    if (token.kind != TokenKind::String || token.cut)
        return std::nullopt;
    return Name{std::string(token.text), nameKey(token.text)};
}

// A Monitor section being read, and the changes a save there would make.
struct MonitorBuild {
    MonitorBuild(off_t begin, bool withOptions) : reader(begin, withOptions) {}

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
    Parser(ScanOptions options, off_t start)
        : options_(std::move(options)), lexer_(*this), lineStart_(start) {
        // Moves the lexer's offset to `start`, so that its offsets are those of the whole file and
        // agree with lineStart_.
        lexer_.skip(std::size_t(start));
    }

    void feed(const char *data, std::size_t size);
    ConfigIndex finish();

    void token(const Token &token) override;
    void comment(off_t begin, off_t end, bool gamma) override;
    void lineBreak(off_t begin, off_t end) override;
    void cutLine(off_t begin, off_t end) override { cutLines_.emplace_back(begin, end); }

private:
    // Where the parser stands: between sections, at a section's name, in a Monitor section, in
    // a section another reader reads (see sectionReaderFor), or in one nothing is needed of.
    enum class Kind { TopLevel, SectionName, Monitor, Read, Other };
    // A run of a Gamma entry's tokens on the current line.
    struct Span {
        // Points into monitors_, where a section stays until endLine has turned its spans into
        // changes, even if its EndSection came earlier on the line.
        MonitorBuild *owner;
        off_t begin, end;
        bool joinedBefore, joinedAfter;
    };

    SkipMode skipMode() const;
    void skipped(bool tokensMissed);
    void openSection(const Token &name);
    void closeSection();
    void closeMonitor(off_t end);
    void endLine(off_t end);
    void change(MonitorBuild &build, Edit edit, bool comment);
    void finishMonitor(MonitorBuild &build);
    void markCuts(MonitorSection &section) const;

    ScanOptions options_;
    Lexer lexer_;
    ConfigIndex index_;
    // Each Identifier's first Monitor section, by its key: its place in index_.monitors.
    std::unordered_map<std::string, std::size_t> monitorNames_;

    Kind kind_ = Kind::TopLevel;
    off_t sectionBegin_ = 0;
    // The open Monitor section, and one that closed on the current line, whose Gamma tokens on
    // it are still to be removed.
    std::deque<MonitorBuild> monitors_;
    // The last element of monitors_ while a Monitor section is open, else null. Adding at a
    // deque's end or popping its front leaves the other elements where they are, so this pointer
    // and Span::owner stay valid; a vector could move them.
    MonitorBuild *monitor_ = nullptr;
    std::unique_ptr<SectionReader> reader_;

    off_t lineStart_;
    bool lineTokens_ = false;
    bool lineOtherTokens_ = false;
    bool lineGammaComment_ = false;
    bool lastWasGamma_ = false;
    // -1 at the start of a line, which equals no token's offset, so a line's first token never
    // counts as joined to one before it.
    off_t lastTokenEnd_ = -1;
    std::vector<Span> spans_;
    bool endsInLineBreak_ = true;
    std::vector<std::pair<off_t, off_t>> cutLines_; // in order, see LexerListener::cutLine
};

ConfigScanner::ConfigScanner(ScanOptions options, off_t start)
    : parser_(std::make_unique<Parser>(std::move(options), start)) {}
// Defined here because destroying the unique_ptr needs the complete Parser, which the header only
// declares.
ConfigScanner::~ConfigScanner() = default;

void ConfigScanner::feed(const char *data, std::size_t size) {
    parser_->feed(data, size);
}

ConfigIndex ConfigScanner::finish() {
    return parser_->finish();
}

void ConfigScanner::Parser::feed(const char *data, std::size_t size) {
    // An empty piece leaves the answer of the piece before it, and data[size - 1] is not read.
    if (size > 0)
        endsInLineBreak_ = data[size - 1] == '\n' || data[size - 1] == '\r';
    std::size_t used = 0;
    while (used < size) {
        // Only whole lines can be passed over, so this is tried just where the server would start
        // a line. The mode is asked for anew each time, as the tokens lexed since may have opened
        // or closed a section.
        if (lexer_.atServerLineStart()) {
            const SkipMode mode = skipMode();
            const std::size_t quiet = quietLines(data + used, size - used, mode);
            if (quiet > 0) {
                lexer_.skip(quiet);
                used += quiet;
                skipped(mode.words != SoughtWords::All);
                if (used == size)
                    break;
            }
        }
        used += lexer_.feed(data + used, size - used, true);
    }
}

SkipMode ConfigScanner::Parser::skipMode() const {
    switch (kind_) {
    case Kind::Monitor:
        return monitor_->reader.skipMode();
    case Kind::Other:
        return {SoughtWords::SectionEnd, false};
    case Kind::Read:
        return reader_->skipMode();
    case Kind::TopLevel:
    case Kind::SectionName:
        break;
    }
    return {};
}

void ConfigScanner::Parser::skipped(bool tokensMissed) {
    // Skipped lines bring no lineBreak call. Without this, lineStart_ would still point before
    // them, and removing the next Gamma line whole would take them along.
    lineStart_ = lexer_.offset();
    if (kind_ == Kind::Monitor)
        monitor_->reader.skipped(tokensMissed, lineStart_);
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
        // Whatever token follows "Section" is taken as its name; one that is not a whole string
        // still opens a section, with an empty key.
        openSection(token);
        break;
    case Kind::Monitor:
        if (isWord(token, "endsection")) {
            monitor_->reader.endSection(token);
            closeMonitor(token.end);
        } else {
            gamma = monitor_->reader.token(token);
        }
        break;
    case Kind::Read:
    case Kind::Other:
        if (isWord(token, "endsection"))
            closeSection();
        else if (reader_)
            reader_->token(token);
        break;
    }
    // What the line's Gamma tokens are beside.
    if (gamma) {
        // Gamma tokens in a row grow one span, including the blanks between them; any other token
        // between them starts a new one. With a token ending at 10, Gamma tokens over [10, 19) and
        // the next token at 19, the span is joined on both sides, and endLine puts a space in its
        // place.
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

void ConfigScanner::Parser::comment(off_t, off_t, bool gamma) {
    lineGammaComment_ = lineGammaComment_ || gamma;
}

void ConfigScanner::Parser::lineBreak(off_t, off_t end) {
    endLine(end);
}

void ConfigScanner::Parser::change(MonitorBuild &build, Edit edit, bool comment) {
    if (options_.change) {
        // A caller that sets `change` must set knownPlace too, as it is read here unchecked. Since
        // the place is known, each edit is told at once and none is kept.
        const GammaPlace &place = *options_.knownPlace;
        if (!comment || edit.end <= place.at || edit.begin == place.at)
            options_.change(edit);
        return;
    }
    if (build.overflowed)
        return;
    // Comment lines count towards the limit as well as Gamma entries. With a limit of 2, the third
    // change drops the two kept, and later ones are ignored, so an overflowed section has an empty
    // list and never a partial one.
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
    // Without other tokens the line goes from its start to `end`, along with its indent and any
    // comment on it. Only one section can own its spans, since leaving a section takes an
    // EndSection, which is another token.
    if (!lineOtherTokens_ && !spans_.empty()) {
        change(*spans_.front().owner, {lineStart_, end, {}}, false);
    } else {
        for (const Span &span : spans_)
            // Tokens on both sides stay apart.
            change(*span.owner,
                   {span.begin, span.end, span.joinedBefore && span.joinedAfter ? " " : ""}, false);
    }
    if (kind_ == Kind::Monitor) {
        // Only a line without tokens counts as a comment line; a comment behind an entry stays
        // with its entry.
        if (!lineTokens_ && lineGammaComment_)
            change(*monitor_, {lineStart_, end, {}}, true);
        monitor_->reader.lineEnded(end);
    }
    spans_.clear();
    // Sections that ended on this line are complete now.
    while (!monitors_.empty() && &monitors_.front() != monitor_) {
        // This has to follow the changes above, as finishing a section moves its changes into the
        // index. The open section, if any, is the last in the deque, so the loop stops there.
        finishMonitor(monitors_.front());
        monitors_.pop_front();
    }
    lineStart_ = end;
    lineTokens_ = lineOtherTokens_ = lineGammaComment_ = lastWasGamma_ = false;
    lastTokenEnd_ = -1;
}

void ConfigScanner::Parser::openSection(const Token &name) {
    const std::optional<Name> type = nameOf(name);
    const std::string key = type ? type->key : std::string();
    ++index_.sections;
    if (key == "=monitor") {
        kind_ = Kind::Monitor;
        monitors_.emplace_back(sectionBegin_, options_.outputOptions);
        monitor_ = &monitors_.back();
        return;
    }
    // A Device section matters only for its Monitor-<output> options.
    reader_ = !isDeviceSection(key) || options_.outputOptions ? sectionReaderFor(key) : nullptr;
    kind_ = reader_ ? Kind::Read : Kind::Other;
}

void ConfigScanner::Parser::closeMonitor(off_t end) {
    monitor_->end = end;
    monitor_ = nullptr;
    kind_ = Kind::TopLevel;
}

void ConfigScanner::Parser::finishMonitor(MonitorBuild &build) {
    const std::optional<Name> &identifier = build.reader.identifier();
    // When a section is read again its edits have already been told, and a section without an
    // Identifier is left out of the index.
    if (options_.change || !identifier)
        return;
    // The size before the push is the place the section will get. A later section of the same key
    // adds nothing but the `repeated` mark on the first.
    const auto [first, fresh] = monitorNames_.try_emplace(identifier->key, index_.monitors.size());
    if (!fresh) {
        index_.monitors[first->second].repeated = true;
        return;
    }
    MonitorSection section;
    section.identifier = *identifier;
    section.begin = build.reader.begin();
    section.end = build.end;
    section.place = build.reader.place();
    section.overflowed = build.overflowed;
    section.monitorOptions = build.reader.monitorOptions();
    section.holdsOther = build.reader.holdsOther();
    section.holdsGamma = build.reader.holdsGamma() || build.overflowed;
    section.gamma = build.reader.gamma();
    // Which comments go can be settled only now that the place is known. With the place at 200,
    // comment lines [180, 200) and [200, 230) go and [230, 260) stays, while Gamma entries go
    // wherever they are. Without a place nothing is removed.
    for (MonitorBuild::Change &change : build.changes)
        if (section.place && (!change.comment || change.edit.end <= section.place->at ||
                              change.edit.begin == section.place->at))
            section.removals.push_back(std::move(change.edit));
    index_.monitors.push_back(std::move(section));
}

void ConfigScanner::Parser::closeSection() {
    if (reader_)
        reader_->end(index_);
    reader_.reset();
    kind_ = Kind::TopLevel;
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
    // A last line without a line break brings no lineBreak call. It is ended before the section is
    // closed, because a comment line counts only while the Monitor section is open.
    if (lineTokens_ || lineStart_ < size)
        endLine(size);
    if (kind_ == Kind::Monitor)
        closeMonitor(size);
    else if (kind_ != Kind::TopLevel && kind_ != Kind::SectionName)
        closeSection();
    for (MonitorBuild &build : monitors_)
        finishMonitor(build);
    monitors_.clear();
    // Done last, as it needs each section's end and place in the index.
    if (!cutLines_.empty())
        for (MonitorSection &section : index_.monitors)
            markCuts(section);
    return std::move(index_);
}

// The cut line buffers that hold some of the section, from its "Section" to its end.
void ConfigScanner::Parser::markCuts(MonitorSection &section) const {
    // Finds the first buffer ending after the section's begin, which relies on cutLines_ being in
    // order. With buffers [0, 100) and [100, 200) and a section [100, 150), the first is passed
    // over and the second gives a break at 200.
    const auto first = std::lower_bound(
        cutLines_.begin(), cutLines_.end(), section.begin,
        [](const std::pair<off_t, off_t> &line, off_t at) { return line.second <= at; });
    for (auto line = first; line != cutLines_.end() && line->first < section.end; ++line) {
        section.cutBreaks.push_back(line->second);
        if (section.place && line->first <= section.place->at && section.place->at < line->second)
            section.placeInCutLine = true;
    }
}

ConfigIndex scanConfiguration(std::string_view text, std::size_t blockSize, ScanOptions options) {
    ConfigScanner scanner(std::move(options));
    // A block size of 0 would never advance the loop below.
    blockSize = std::max<std::size_t>(blockSize, 1);
    for (std::size_t at = 0; at < text.size(); at += blockSize)
        scanner.feed(text.data() + at, std::min(blockSize, text.size() - at));
    return scanner.finish();
}

} // namespace config_reader
