// SPDX-License-Identifier: MIT
#include "config_reader/LayoutReader.h"

#include "config_reader/ReaderTokens.h"

namespace config_reader {

namespace {
using namespace reading;

// Collects a layout section from a stream of tokens as a small state machine. A known keyword sets
// which entry is open and what argument it wants, and the next token is offered to that entry
// before it is looked up as a keyword. The finished section goes to the index at the end.
class LayoutReader final : public SectionReader {
public:
    void token(const Token &token) override {
        if (argument(token) || !isKeyword(token))
            return;
        const std::optional<Entry> entry = lookUp(kEntries, token.text);
        if (!entry)
            return;
        entry_ = *entry;
        number_.reset();
        // A Screen entry may have its number before its name.
        wants_ = *entry == Entry::Screen ? Argument::Number : Argument::String;
    }

    // Moves the section out, so the reader is spent afterwards.
    void end(ConfigIndex &index) override { index.layouts.push_back(std::move(section_)); }

private:
    enum class Entry { Identifier, MatchSeat, Screen };
    static constexpr Keyword<Entry> kEntries[] = {
        {"identifier", Entry::Identifier},
        {"matchseat", Entry::MatchSeat},
        {"screen", Entry::Screen},
    };

    // Clears the want first, so a token that does not fit closes the entry and returns false,
    // letting token() try it as a keyword.
    bool argument(const Token &token) {
        Argument wanted = wants_;
        wants_ = Argument::Nothing;
        if (entry_ == Entry::Screen && wanted == Argument::Number) {
            if (token.kind == TokenKind::Number) {
                const int number = serverNumber(token.text);
                // A negative result leaves the number unset, yet the token is consumed and a name
                // still expected.
                if (number >= 0)
                    number_ = number;
                wants_ = Argument::String;
                return true;
            }
            wanted = Argument::String;
        }
        if (!fits(wanted, token))
            return false;
        const Name name = *nameOf(token);
        // The first Identifier wins, while a later MatchSeat replaces the earlier one.
        if (entry_ == Entry::Identifier && !section_.identifier)
            section_.identifier = name;
        else if (entry_ == Entry::MatchSeat)
            section_.matchSeat = name;
        else if (entry_ == Entry::Screen)
            section_.screens.push_back({number_, name});
        return true;
    }

    LayoutSection section_;
    Entry entry_ = Entry::Identifier;
    Argument wants_ = Argument::Nothing;
    std::optional<int> number_;
};
} // namespace

std::unique_ptr<SectionReader> layoutReader() {
    return std::make_unique<LayoutReader>();
}

} // namespace config_reader
