// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/ConfigIndex.h"
#include "config_reader/Lexer.h"
#include "config_reader/LineSkip.h"
#include "gamma_values/GammaTriple.h"

#include <optional>
#include <vector>

namespace config_reader {

// Whether the option names a RandR output's Monitor section: "Monitor-<output>".
bool isMonitorOption(const Name &name);

// Reads a Monitor section's entries as the server's parser takes them, token after token: which
// tokens belong to a Gamma entry, its Identifier, and where a Gamma line can go: right after
// the line that holds the last token of its first VertRefresh entry, else of its Identifier
// entry, at a line end that no entry goes on past.
class MonitorReader {
public:
    // `withOptions`: learn its "Monitor-<output>" options too, reading every line that may
    // hold part of one.
    explicit MonitorReader(off_t begin, bool withOptions = false)
        : begin_(begin), withOptions_(withOptions) {}

    // A token of the section before its end. True when it belongs to a Gamma entry.
    bool token(const Token &token);
    // A line of the section ended at `end`, after its line break.
    void lineEnded(off_t end);
    // The section ended: at its "EndSection" token, or at the end of the file.
    void endSection(const Token &endSection);
    void endOfFile(off_t at, bool lineBreakBefore);
    // Lines were passed over unread; `tokensMissed`: they may have held tokens (the mode passed
    // over lines without the words it seeks, not only comment lines); the next line starts at
    // `lineStart`.
    void skipped(bool tokensMissed, off_t lineStart);

    // Nothing the section's next lines hold can matter unless they hold a word the mode seeks.
    SkipMode skipMode() const;

    const std::optional<Name> &identifier() const { return identifier_; }
    // It holds an entry besides its Identifier and Gamma entries, or may in lines passed over.
    bool holdsOther() const { return holdsOther_; }
    // It holds a Gamma entry; the values of the last whole one, which the server takes.
    bool holdsGamma() const { return holdsGamma_; }
    const std::optional<gamma_values::GammaTriple> &gamma() const { return gamma_; }
    const std::vector<OptionEntry> &monitorOptions() const { return options_; }
    // Once the section has ended: where the Gamma line goes.
    std::optional<GammaPlace> place() const;
    off_t begin() const { return begin_; }

private:
    enum class Expect {
        Entry,
        Identifier,
        String,
        OptionName,
        OptionValue,
        Size1,
        Size2,
        RangeLow,
        AfterLow,
        RangeHigh,
        AfterHigh,
        AfterComma,
        Gamma1,
        Gamma2,
        Gamma3,
        ModeLineName,
        ModeLineNumbers,
        ModeLineFlags,
        ModeLineFlagNumber,
        ModeBlock,
        Unknown,
    };

    // Where a Gamma line can follow an entry, found as the tokens after it come.
    struct PlaceFinder {
        bool active = false;
        bool done = false;
        std::optional<off_t> candidate; // the line start after its last token
        GammaPlace found;
        GammaPlace indent; // the entry's indentation, where it starts its line
    };

    bool continues(const Token &token) const;
    void startEntry(const Token &token);
    void advance(const Token &token);
    void updateFinders(bool continued);
    void accept(PlaceFinder &finder, GammaPlace place);
    void activate(PlaceFinder &finder, const Token &entry);

    void optionEnded(const std::optional<Name> &value);
    void noteGammaNumber(const Token &token);
    void gammaEnded();

    off_t begin_;
    bool withOptions_;
    std::vector<OptionEntry> options_;
    std::optional<Name> optionName_; // of the Option entry being read
    Expect expect_ = Expect::Entry;
    int numbersLeft_ = 0;
    bool gammaEntry_ = false; // the entry being read is a Gamma entry
    std::optional<Name> identifier_;
    bool vertRefreshSeen_ = false;
    bool holdsOther_ = false;
    bool holdsGamma_ = false;
    std::vector<float> gammaNumbers_; // of the Gamma entry being read
    std::optional<gamma_values::GammaTriple> gamma_;
    PlaceFinder afterIdentifier_, afterVertRefresh_;
    std::optional<off_t> lineStart_; // of the line being read, where it is known
    bool tokenOnLine_ = false;       // that line has had a token
};

} // namespace config_reader
