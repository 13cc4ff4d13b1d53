// SPDX-License-Identifier: MIT
#include "config_reader/SectionReaders.h"

#include "config_reader/DeviceReader.h"
#include "config_reader/FlagsReader.h"
#include "config_reader/LayoutReader.h"
#include "config_reader/ReaderTokens.h"
#include "config_reader/ScreenReader.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace config_reader {

using namespace reading;

// Picks the reader for a section by its name key and gives the readers their shared parts, the
// number conversion and the Option entry. An OptionReader moves from name to value one token at a
// time and adds an entry, if its filter keeps the name, once the value or its absence is known.
int serverNumber(std::string_view text) {
    // strtoul needs a terminated string, which a view does not promise. With base 0 it reads both
    // "0x18" and "030" as 24.
    const std::string digits(text);
    // Kept as the server keeps it: the low 32 bits of strtoul's value.
    return int(std::uint32_t(std::strtoul(digits.c_str(), nullptr, 0)));
}

std::unique_ptr<SectionReader> sectionReaderFor(std::string_view sectionKey) {
    if (sectionKey == "=screen")
        return screenReader();
    if (sectionKey == "=serverlayout")
        return layoutReader();
    if (sectionKey == "=serverflags")
        return flagsReader();
    if (isDeviceSection(sectionKey))
        return deviceReader();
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
            // The value is made only for an option that is kept: most are not.
            if (keep_(name_))
                into.push_back({name_, nameOf(token)});
            return true;
        }
        // In `Option "a" Device "d"` the word Device shows that the option has no value; returning
        // false lets the caller read that token as the next entry.
        add(into, std::nullopt);
        return false;
    }
    return false;
}

void OptionReader::end(std::vector<OptionEntry> &into) {
    // An option still waiting for its name is dropped.
    if (want_ == Want::Value)
        add(into, std::nullopt);
    want_ = Want::Nothing;
}

void OptionReader::add(std::vector<OptionEntry> &into, std::optional<Name> value) {
    if (keep_(name_))
        into.push_back({name_, std::move(value)});
}

} // namespace config_reader
