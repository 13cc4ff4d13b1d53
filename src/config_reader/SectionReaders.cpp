// SPDX-License-Identifier: MIT
#include "config_reader/SectionReaders.h"

#include "config_reader/MonitorReader.h"
#include "config_reader/NameKey.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace config_reader {

namespace {
std::optional<Name> nameOf(const Token &token) {
    if (token.kind != TokenKind::String || token.cut)
        return std::nullopt;
    return Name{std::string(token.text), nameKey(token.text)};
}

bool isKeyword(const Token &token) {
    return token.kind == TokenKind::Word && !token.cut;
}

template <typename Entry> struct Keyword {
    std::string_view word; // as nameKey writes it, without its leading mark
    Entry entry;
};

template <typename Entry, std::size_t N>
std::optional<Entry> lookUp(const Keyword<Entry> (&table)[N], std::string_view word) {
    for (const Keyword<Entry> &keyword : table)
        if (keyword.word == word)
            return keyword.entry;
    return std::nullopt;
}

// What an entry waits for after its keyword; a token of another kind ends the entry.
enum class Argument { Nothing, String, Number };

bool fits(Argument argument, const Token &token) {
    return (argument == Argument::String && token.kind == TokenKind::String && !token.cut) ||
           (argument == Argument::Number && token.kind == TokenKind::Number);
}

bool keepMonitorOption(const Name &name) {
    return isMonitorOption(name);
}

class ScreenReader final : public SectionReader {
public:
    void token(const Token &token) override {
        if (display_) {
            displayToken(token);
            return;
        }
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
        if (display_)
            endDisplay();
        options_.end(section_.monitorOptions);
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
        const Argument wanted = wants_;
        wants_ = Argument::Nothing;
        if (!fits(wanted, token))
            return false;
        const std::optional<Name> name = nameOf(token);
        switch (entry_) {
        case Entry::Identifier:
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
        display_.reset();
    }

    ScreenSection section_;
    std::optional<Name> driver_;
    Entry entry_ = Entry::Identifier;
    Argument wants_ = Argument::Nothing;
    OptionReader options_{keepMonitorOption};
    std::optional<DisplaySubsection> display_;
    DisplayEntry displayEntry_ = DisplayEntry::Depth;
    Argument displayWants_ = Argument::Nothing;
    OptionReader displayOptions_{keepMonitorOption};
};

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

    void end(ConfigIndex &index) override { index.layouts.push_back(std::move(section_)); }

private:
    enum class Entry { Identifier, MatchSeat, Screen };
    static constexpr Keyword<Entry> kEntries[] = {
        {"identifier", Entry::Identifier},
        {"matchseat", Entry::MatchSeat},
        {"screen", Entry::Screen},
    };

    bool argument(const Token &token) {
        Argument wanted = wants_;
        wants_ = Argument::Nothing;
        if (entry_ == Entry::Screen && wanted == Argument::Number) {
            if (token.kind == TokenKind::Number) {
                const int number = serverNumber(token.text);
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

bool keepLayoutOption(const Name &name) {
    return name.key == nameKey("DefaultServerLayout");
}

// A ServerFlags section's default layout: the first Option of that name, unless a bare
// DefaultServerLayout entry sets it anew, as the server turns that entry into the option.
class FlagsReader final : public SectionReader {
public:
    void token(const Token &token) override {
        std::vector<OptionEntry> options;
        const bool inOption = options_.take(token, options);
        note(options);
        if (inOption)
            return;
        if (bare_) {
            bare_ = false;
            if (fits(Argument::String, token)) {
                layout_ = std::optional<Name>(nameOf(token));
                return;
            }
        }
        if (!isKeyword(token))
            return;
        if (token.text == "option")
            options_.begin();
        else if (token.text == "defaultserverlayout")
            bare_ = true;
    }

    void end(ConfigIndex &index) override {
        std::vector<OptionEntry> options;
        options_.end(options);
        note(options);
        index.hasServerFlags = true;
        index.defaultLayout = layout_ ? *layout_ : std::nullopt;
    }

private:
    void note(const std::vector<OptionEntry> &options) {
        for (const OptionEntry &option : options)
            if (!layout_)
                layout_ = option.value;
    }

    OptionReader options_{keepLayoutOption};
    bool bare_ = false;
    // Whether the option is set, and to which layout.
    std::optional<std::optional<Name>> layout_;
};

class DeviceReader final : public SectionReader {
public:
    void token(const Token &token) override {
        const Argument wanted = wants_;
        wants_ = Argument::Nothing;
        if (options_.take(token, section_.monitorOptions))
            return;
        if (fits(wanted, token)) {
            const Name name = *nameOf(token);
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
        options_.end(section_.monitorOptions);
        index.devices.push_back(std::move(section_));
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
    OptionReader options_{keepMonitorOption};
};
} // namespace

int serverNumber(std::string_view text) {
    const std::string digits(text);
    // Kept as the server keeps it: the low 32 bits of strtoul's value.
    return int(std::uint32_t(std::strtoul(digits.c_str(), nullptr, 0)));
}

std::unique_ptr<SectionReader> sectionReaderFor(std::string_view sectionKey) {
    if (sectionKey == "=screen")
        return std::make_unique<ScreenReader>();
    if (sectionKey == "=serverlayout")
        return std::make_unique<LayoutReader>();
    if (sectionKey == "=serverflags")
        return std::make_unique<FlagsReader>();
    if (isDeviceSection(sectionKey))
        return std::make_unique<DeviceReader>();
    return nullptr;
}

bool isDeviceSection(std::string_view sectionKey) {
    return sectionKey == "=device";
}

bool OptionReader::take(const Token &token, std::vector<OptionEntry> &into) {
    const Want want = want_;
    want_ = Want::Nothing;
    switch (want) {
    case Want::Nothing:
        return false;
    case Want::Name:
        if (!fits(Argument::String, token))
            return false;
        name_ = *nameOf(token);
        want_ = Want::Value;
        return true;
    case Want::Value:
        if (fits(Argument::String, token)) {
            add(into, nameOf(token));
            return true;
        }
        add(into, std::nullopt);
        return false;
    }
    return false;
}

void OptionReader::end(std::vector<OptionEntry> &into) {
    if (want_ == Want::Value)
        add(into, std::nullopt);
    want_ = Want::Nothing;
}

void OptionReader::add(std::vector<OptionEntry> &into, std::optional<Name> value) {
    if (keep_(name_))
        into.push_back({name_, std::move(value)});
}

} // namespace config_reader
