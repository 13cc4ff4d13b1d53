// SPDX-License-Identifier: MIT
#include "config_reader/ScreenReader.h"

#include "config_reader/ReaderTokens.h"

namespace config_reader {

namespace {
using namespace reading;

// Gathers a Screen section token by token and adds it to the index when the section ends. A token
// goes to the open Display subsection if there is one, else to the screen's own entries. On both
// levels a pending Option has first claim, then the argument an entry waits for, and only then is
// the token looked up as a keyword. The finished section is moved out in end, so a reader serves
// one section.
class ScreenReader final : public SectionReader {
public:
    void token(const Token &token) override {
        if (display_) {
            displayToken(token);
            return;
        }
        // The order matters: argument stops waiting even when the token does not fit, so in
        // `Device Monitor "m"` the word Monitor ends the Device entry, which stays unset, and is
        // then read as a keyword itself.
        if (options_.take(token, section_.monitorOptions) || argument(token) || !isKeyword(token))
            return;
        const std::optional<Entry> entry = lookUp(kEntries, token.text);
        if (!entry)
            return;
        entry_ = *entry;
        switch (*entry) {
        case Entry::Option:
            options_.begin();
            break;
        // The subsection opens only once its name has been read, in argument.
        case Entry::SubSection:
            wants_ = Argument::String;
            break;
        case Entry::DefaultDepth:
        case Entry::DefaultFbBpp:
            wants_ = Argument::Number;
            break;
        default:
            wants_ = Argument::String;
            break;
        }
    }

    void end(ConfigIndex &index) override {
        // A subsection still open when the section ends is closed first, or its entries would be
        // lost.
        if (display_)
            endDisplay();
        options_.end(section_.monitorOptions);
        // Driver is held apart until here so that Identifier wins in whichever order the two
        // stand.
        if (!section_.identifier)
            section_.identifier = driver_;
        index.screens.push_back(std::move(section_));
    }

private:
    enum class Entry {
        Identifier,
        Driver,
        MatchSeat,
        Device,
        Monitor,
        DefaultDepth,
        DefaultFbBpp,
        Option,
        SubSection
    };
    static constexpr Keyword<Entry> kEntries[] = {
        {"identifier", Entry::Identifier},
        {"driver", Entry::Driver},
        {"matchseat", Entry::MatchSeat},
        {"device", Entry::Device},
        {"monitor", Entry::Monitor},
        {"defaultdepth", Entry::DefaultDepth},
        {"defaultcolordepth", Entry::DefaultDepth},
        {"defaultfbbpp", Entry::DefaultFbBpp},
        {"option", Entry::Option},
        {"subsection", Entry::SubSection},
    };
    enum class DisplayEntry { Depth, FbBpp, Option, End };
    static constexpr Keyword<DisplayEntry> kDisplayEntries[] = {
        {"depth", DisplayEntry::Depth},
        {"fbbpp", DisplayEntry::FbBpp},
        {"option", DisplayEntry::Option},
        {"endsubsection", DisplayEntry::End},
    };

    // The argument the entry waits for; true where the token is it.
    bool argument(const Token &token) {
        // Cleared before the test, so that an entry waits for one token and no longer.
        const Argument wanted = wants_;
        wants_ = Argument::Nothing;
        if (!fits(wanted, token))
            return false;
        const std::optional<Name> name = nameOf(token);
        switch (entry_) {
        case Entry::Identifier:
            // The first Identifier stays, as does the first Driver; for the other names and the
            // numbers below, the last one wins.
            if (!section_.identifier)
                section_.identifier = name;
            break;
        case Entry::Driver:
            if (!driver_)
                driver_ = name;
            break;
        case Entry::MatchSeat:
            section_.matchSeat = name;
            break;
        case Entry::Device:
            section_.device = name;
            break;
        case Entry::Monitor:
            section_.monitor = name;
            break;
        case Entry::DefaultDepth:
            section_.defaultDepth = serverNumber(token.text);
            break;
        case Entry::DefaultFbBpp:
            section_.defaultFbBpp = serverNumber(token.text);
            break;
        case Entry::SubSection:
            // Every subsection of a Screen section is a Display subsection to the server.
            display_.emplace();
            break;
        case Entry::Option:
            break;
        }
        return true;
    }

    void displayToken(const Token &token) {
        const Argument wanted = displayWants_;
        displayWants_ = Argument::Nothing;
        if (displayOptions_.take(token, display_->monitorOptions))
            return;
        // Only Depth and FbBpp set displayWants_, so an entry other than Depth is FbBpp here. A
        // repeated entry overwrites the earlier number.
        if (fits(wanted, token)) {
            (displayEntry_ == DisplayEntry::Depth ? display_->depth : display_->fbBpp) =
                serverNumber(token.text);
            return;
        }
        if (!isKeyword(token))
            return;
        const std::optional<DisplayEntry> entry = lookUp(kDisplayEntries, token.text);
        if (!entry)
            return;
        displayEntry_ = *entry;
        if (*entry == DisplayEntry::Option)
            displayOptions_.begin();
        else if (*entry == DisplayEntry::End)
            endDisplay();
        else
            displayWants_ = Argument::Number;
    }

    void endDisplay() {
        displayOptions_.end(display_->monitorOptions);
        section_.displays.push_back(std::move(*display_));
        // A moved-from optional still holds a value: without the reset, token would go on sending
        // the screen's own entries to the subsection.
        display_.reset();
    }

    ScreenSection section_;
    std::optional<Name> driver_;
    // Says which entry the awaited argument belongs to, so it counts only while wants_ is set.
    Entry entry_ = Entry::Identifier;
    Argument wants_ = Argument::Nothing;
    OptionReader options_{isMonitorOption};
    // Holds a value just while a subsection is open; token and end go by that.
    std::optional<DisplaySubsection> display_;
    DisplayEntry displayEntry_ = DisplayEntry::Depth;
    Argument displayWants_ = Argument::Nothing;
    OptionReader displayOptions_{isMonitorOption};
};
} // namespace

std::unique_ptr<SectionReader> screenReader() {
    return std::make_unique<ScreenReader>();
}

} // namespace config_reader
