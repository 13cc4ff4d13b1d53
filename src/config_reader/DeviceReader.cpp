// SPDX-License-Identifier: MIT
#include "config_reader/DeviceReader.h"

#include "config_reader/ReaderTokens.h"

namespace config_reader {

namespace {
using namespace reading;

// Gathers what a save needs of one Device section, token by token, and adds it to the index when
// the section ends. Each token is offered to the option reader first, then tried as the argument
// the last keyword asked for, then as a new keyword. The scanner keeps back the EndSection word
// and calls end() once, after which the section has been moved out.
class DeviceReader final : public SectionReader {
public:
    void token(const Token &token) override {
        const Argument wanted = wants_;
        // The wish lasts for one token: a keyword where the string should be is not swallowed but
        // starts its own entry below.
        wants_ = Argument::Nothing;
        if (options_.take(token, section_.monitorOptions))
            return;
        if (fits(wanted, token)) {
            const Name name = *nameOf(token);
            // The first Identifier counts, but the last MatchSeat: "seat0" and then "seat1" leaves
            // "seat1".
            if (entry_ == Entry::Identifier && !section_.identifier)
                section_.identifier = name;
            else if (entry_ == Entry::MatchSeat)
                section_.matchSeat = name;
            return;
        }
        if (!isKeyword(token))
            return;
        const std::optional<Entry> entry = lookUp(kEntries, token.text);
        if (!entry)
            return;
        entry_ = *entry;
        if (*entry == Entry::Option)
            options_.begin();
        else
            wants_ = Argument::String;
    }

    void end(ConfigIndex &index) override {
        // Lets the option reader settle an option still pending at the section's end before the
        // section is moved.
        options_.end(section_.monitorOptions);
        index.devices.push_back(std::move(section_));
    }

    // Between entries, only a line that may hold EndSection, an Identifier or MatchSeat entry,
    // or part of a Monitor-<output> option matters; in an entry, every line does.
    SkipMode skipMode() const override {
        if (wants_ != Argument::Nothing || options_.pending())
            return {};
        return {SoughtWords::DeviceWords, false, true};
    }

private:
    enum class Entry { Identifier, MatchSeat, Option };
    static constexpr Keyword<Entry> kEntries[] = {
        {"identifier", Entry::Identifier},
        {"matchseat", Entry::MatchSeat},
        {"option", Entry::Option},
    };

    DeviceSection section_;
    Entry entry_ = Entry::Identifier;
    Argument wants_ = Argument::Nothing;
    OptionReader options_{isMonitorOption};
};
} // namespace

std::unique_ptr<SectionReader> deviceReader() {
    return std::make_unique<DeviceReader>();
}

} // namespace config_reader
