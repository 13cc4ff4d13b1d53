// SPDX-License-Identifier: MIT
#include "config_reader/MonitorReader.h"

#include "config_reader/NameKey.h"

#include <charconv>
#include <string_view>

namespace config_reader {

namespace {
// A cut token matches no keyword, even where the text it has left is equal to one.
bool isWord(const Token &token, std::string_view key) {
    return token.kind == TokenKind::Word && !token.cut && token.text == key;
}

// The flags a ModeLine entry may end with; HSkew and VScan take a number each.
bool isModeLineFlag(const Token &token) {
    static constexpr std::string_view kFlags[] = {
        "interlace", "+hsync",    "-hsync",     "+vsync", "-vsync", "+csync", "-csync",
        "csync",     "composite", "doublescan", "bcast",  "hskew",  "vscan"};
    if (token.kind != TokenKind::Word || token.cut)
        return false;
    for (std::string_view flag : kFlags)
        if (token.text == flag)
            return true;
    return false;
}

std::optional<Name> nameOf(const Token &token) {
    if (token.kind != TokenKind::String || token.cut)
        return std::nullopt;
    return Name{std::string(token.text), nameKey(token.text)};
}
} // namespace

bool isMonitorOption(const Name &name) {
    // The key comes from nameKey, so it has the leading "=" and lower-case letters: "Monitor-DP-1"
    // gives "=monitor-dp-1". Searching back from position 0 tests the start alone.
    return name.key.rfind("=monitor-", 0) == 0;
}

// Whether the token is one more of the entry being read, by the grammar of its keyword.
bool MonitorReader::continues(const Token &token) const {
    const TokenKind kind = token.kind;
    switch (expect_) {
    case Expect::Entry:
        return false;
    case Expect::Identifier:
    case Expect::String:
    case Expect::OptionName:
    case Expect::OptionValue:
    case Expect::ModeLineName:
        return kind == TokenKind::String;
    case Expect::Size1:
    case Expect::Size2:
    case Expect::RangeLow:
    case Expect::RangeHigh:
    case Expect::AfterComma:
    case Expect::Gamma1:
    case Expect::Gamma2:
    case Expect::Gamma3:
    case Expect::ModeLineNumbers:
    case Expect::ModeLineFlagNumber:
        return kind == TokenKind::Number;
    case Expect::AfterLow:
        return kind == TokenKind::Comma || kind == TokenKind::Dash;
    case Expect::AfterHigh:
        return kind == TokenKind::Comma;
    case Expect::ModeLineFlags:
        return isModeLineFlag(token);
    case Expect::ModeBlock:
        // Everything up to "endmode" belongs to the block, so a word in it that is also a keyword
        // starts no entry.
        return true;
    case Expect::Unknown:
        // The arguments of an entry that isn't understood are passed over until a word comes,
        // which is then read as the next keyword.
        return kind != TokenKind::Word;
    }
    return false;
}

// A token that starts an entry.
void MonitorReader::startEntry(const Token &token) {
    // Cleared for every new entry, so that token() returns true for the Gamma keyword and its
    // numbers and false again from the next entry on.
    gammaEntry_ = false;
    if (token.kind != TokenKind::Word || token.cut) {
        expect_ = Expect::Unknown;
        holdsOther_ = true;
        return;
    }
    const std::string_view key = token.text;
    holdsOther_ = holdsOther_ || (key != "identifier" && key != "gamma");
    if (key == "identifier") {
        expect_ = Expect::Identifier;
        // `active` stays set once the place is found, so a second Identifier entry does not move
        // it.
        if (!afterIdentifier_.active)
            activate(afterIdentifier_, token);
    } else if (key == "vendorname" || key == "modelname" || key == "usemodes") {
        expect_ = Expect::String;
    } else if (key == "option") {
        expect_ = Expect::OptionName;
    } else if (key == "displaysize") {
        expect_ = Expect::Size1;
    } else if (key == "horizsync" || key == "vertrefresh") {
        expect_ = Expect::RangeLow;
        if (key == "vertrefresh" && !vertRefreshSeen_) {
            vertRefreshSeen_ = true;
            activate(afterVertRefresh_, token);
        }
    } else if (key == "gamma") {
        expect_ = Expect::Gamma1;
        gammaEntry_ = holdsGamma_ = true;
    } else if (key == "modeline") {
        expect_ = Expect::ModeLineName;
    } else if (key == "mode") {
        expect_ = Expect::ModeBlock;
    } else {
        expect_ = Expect::Unknown;
    }
}

// A token that the entry being read takes.
void MonitorReader::advance(const Token &token) {
    switch (expect_) {
    case Expect::Identifier:
        // The first name that could be read stays. A cut one gives none, and leaves room for a
        // later Identifier entry.
        if (!identifier_)
            identifier_ = nameOf(token);
        expect_ = Expect::Entry;
        break;
    case Expect::Gamma3:
        noteGammaNumber(token);
        expect_ = Expect::Entry;
        break;
    case Expect::String:
    case Expect::OptionValue:
    case Expect::Size2:
        expect_ = Expect::Entry;
        break;
    case Expect::OptionName:
        expect_ = Expect::OptionValue;
        break;
    case Expect::Size1:
        expect_ = Expect::Size2;
        break;
    case Expect::RangeLow:
    case Expect::AfterComma:
        expect_ = Expect::AfterLow;
        break;
    case Expect::AfterLow:
        // A range list goes round these states: for "31 - 80 , 100" the dash leads to RangeHigh,
        // 80 to AfterHigh, the comma to AfterComma, and 100 back to AfterLow, where a further dash
        // or comma may follow.
        expect_ = token.kind == TokenKind::Comma ? Expect::AfterComma : Expect::RangeHigh;
        break;
    case Expect::RangeHigh:
        expect_ = Expect::AfterHigh;
        break;
    case Expect::AfterHigh:
        expect_ = Expect::AfterComma;
        break;
    case Expect::Gamma1:
        noteGammaNumber(token);
        expect_ = Expect::Gamma2;
        break;
    case Expect::Gamma2:
        noteGammaNumber(token);
        expect_ = Expect::Gamma3;
        break;
    case Expect::ModeLineName:
        expect_ = Expect::ModeLineNumbers;
        // The name must be followed by nine numbers before flags are taken; any other token before
        // the ninth ends the entry.
        numbersLeft_ = 9;
        break;
    case Expect::ModeLineNumbers:
        if (--numbersLeft_ == 0)
            expect_ = Expect::ModeLineFlags;
        break;
    case Expect::ModeLineFlags:
        if (isWord(token, "hskew") || isWord(token, "vscan"))
            expect_ = Expect::ModeLineFlagNumber;
        break;
    case Expect::ModeLineFlagNumber:
        expect_ = Expect::ModeLineFlags;
        break;
    case Expect::ModeBlock:
        if (isWord(token, "endmode"))
            expect_ = Expect::Entry;
        break;
    case Expect::Entry:
    case Expect::Unknown:
        break;
    }
}

void MonitorReader::accept(PlaceFinder &finder, GammaPlace place) {
    // Once done, a finder is left alone by the later tokens and line ends, so its place is final.
    // The indentation is copied after `found` is assigned, since that assignment overwrites the
    // whole place.
    finder.done = true;
    finder.found = place;
    finder.found.indentKnown = finder.indent.indentKnown;
    finder.found.indentBegin = finder.indent.indentBegin;
    finder.found.indentEnd = finder.indent.indentEnd;
}

// The finder looks for the place after this entry, and keeps the blanks before it where the
// entry starts its line.
void MonitorReader::activate(PlaceFinder &finder, const Token &entry) {
    finder = {true, false, std::nullopt, {}, {}};
    // The indentation is the stretch from the line's start to the keyword. It stays unknown when
    // another token comes first on the line or the line's start was not given.
    if (lineStart_ && !tokenOnLine_)
        finder.indent = {0, false, true, *lineStart_, entry.begin};
}

// A line end that no entry goes on past is where a Gamma line can follow an entry: it is one
// when the next token starts an entry.
void MonitorReader::updateFinders(bool continued) {
    // A range that goes on over a line end shows why a candidate can be dropped: after
    // "VertRefresh 50 -" the line end is noted, then 75 on the next line continues the entry and
    // clears it, and the end of that line is noted instead.
    for (PlaceFinder *finder : {&afterIdentifier_, &afterVertRefresh_}) {
        if (!finder->active || finder->done)
            continue;
        if (!continued && finder->candidate)
            accept(*finder, {*finder->candidate, false});
        else if (continued)
            finder->candidate.reset();
    }
}

// An Option entry ended, with its value or without one.
void MonitorReader::optionEnded(const std::optional<Name> &value) {
    if (optionName_ && isMonitorOption(*optionName_))
        options_.push_back({*optionName_, value});
    optionName_.reset();
}

bool MonitorReader::token(const Token &token) {
    const bool continued = continues(token);
    // The option is settled before advance() or startEntry() changes `expect_`, which still tells
    // here what the token was awaited as. A token that does not continue the entry ends the option
    // without a value.
    if (withOptions_ && expect_ == Expect::OptionValue)
        optionEnded(continued ? nameOf(token) : std::nullopt);
    else if (withOptions_ && expect_ == Expect::OptionName)
        optionName_ = continued ? nameOf(token) : std::nullopt;
    // This comes before startEntry(), so a finder that the token activates is not judged by its
    // own keyword.
    updateFinders(continued);
    if (continued) {
        advance(token);
    } else {
        gammaEnded();
        startEntry(token);
    }
    // Set last, because activate() needs to know whether a token came before this one on the line.
    tokenOnLine_ = true;
    return gammaEntry_;
}

void MonitorReader::noteGammaNumber(const Token &token) {
    // Text that from_chars cannot convert leaves 0, which still counts as one of the entry's
    // numbers.
    float value = 0;
    const std::string_view text = token.text;
    std::from_chars(text.data(), text.data() + text.size(), value);
    gammaNumbers_.push_back(value);
}

// A Gamma entry ended: one value is all three channels', three are each one's; the server
// takes no other count.
void MonitorReader::gammaEnded() {
    // With two numbers, as in "Gamma 1.0 1.2", `gamma_` keeps what an earlier entry gave it.
    if (gammaNumbers_.size() == 1)
        gamma_ = gamma_values::GammaTriple{gammaNumbers_[0], gammaNumbers_[0], gammaNumbers_[0]};
    else if (gammaNumbers_.size() == 3)
        gamma_ = gamma_values::GammaTriple{gammaNumbers_[0], gammaNumbers_[1], gammaNumbers_[2]};
    gammaNumbers_.clear();
}

void MonitorReader::lineEnded(off_t end) {
    lineStart_ = end;
    tokenOnLine_ = false;
    // The first line end after the entry is kept, so blank lines below it do not push the place
    // down.
    for (PlaceFinder *finder : {&afterIdentifier_, &afterVertRefresh_})
        if (finder->active && !finder->done && !finder->candidate)
            finder->candidate = end;
}

void MonitorReader::endSection(const Token &endSection) {
    gammaEnded();
    if (withOptions_ && expect_ == Expect::OptionValue)
        optionEnded(std::nullopt);
    // Without a candidate, no line has ended since the entry's last token, so the place is right
    // before "EndSection" on that same line, and the flag is true.
    for (PlaceFinder *finder : {&afterIdentifier_, &afterVertRefresh_})
        if (finder->active && !finder->done)
            accept(*finder, finder->candidate ? GammaPlace{*finder->candidate, false}
                                              : GammaPlace{endSection.begin, true});
}

void MonitorReader::endOfFile(off_t at, bool lineBreakBefore) {
    gammaEnded();
    for (PlaceFinder *finder : {&afterIdentifier_, &afterVertRefresh_})
        if (finder->active && !finder->done)
            accept(*finder, finder->candidate ? GammaPlace{*finder->candidate, false}
                                              : GammaPlace{at, !lineBreakBefore});
}

void MonitorReader::skipped(bool tokensMissed, off_t lineStart) {
    lineStart_ = lineStart;
    tokenOnLine_ = false;
    if (!tokensMissed)
        return;
    // What the missed lines held is unknown, so the section is taken to hold other entries, and a
    // Gamma entry cut short is dropped without changing `gamma_`.
    holdsOther_ = true;
    gammaNumbers_.clear();
    // An open mode block still waits for its "endmode". Otherwise, tokens left over from a missed
    // entry are passed over until a word comes.
    if (expect_ != Expect::ModeBlock)
        expect_ = Expect::Unknown;
    gammaEntry_ = false;
}

SkipMode MonitorReader::skipMode() const {
    SkipMode mode;
    // Comment lines about gamma matter until the Gamma line's place is known.
    mode.gammaComments = !afterVertRefresh_.done;
    // While a place is pending, the next token decides whether the noted line end holds, so no
    // line with tokens may be missed.
    const bool placePending = (afterIdentifier_.active && !afterIdentifier_.done) ||
                              (afterVertRefresh_.active && !afterVertRefresh_.done);
    const bool entryPending = expect_ == Expect::Gamma1 || expect_ == Expect::Gamma2 ||
                              expect_ == Expect::Gamma3 ||
                              (expect_ == Expect::Identifier && !identifier_);
    const bool optionPending =
        withOptions_ && (expect_ == Expect::OptionName || expect_ == Expect::OptionValue);
    // Once the name and the place after VertRefresh are both known, only Gamma entries and the
    // section's end still matter. Until then, the wider set of words is sought, as an Identifier
    // or VertRefresh entry may still come.
    if (placePending || entryPending || optionPending)
        mode.words = SoughtWords::All;
    else
        mode.words = afterVertRefresh_.done && identifier_ ? SoughtWords::GammaOrEnd
                                                           : SoughtWords::MonitorWords;
    mode.outputOptions = withOptions_;
    return mode;
}

std::optional<GammaPlace> MonitorReader::place() const {
    // The place after VertRefresh wins over the one after Identifier, whichever entry came first.
    // There is none when the section had neither entry.
    if (afterVertRefresh_.done)
        return afterVertRefresh_.found;
    if (afterIdentifier_.done)
        return afterIdentifier_.found;
    return std::nullopt;
}

} // namespace config_reader
