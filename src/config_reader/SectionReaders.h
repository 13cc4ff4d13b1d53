// SPDX-License-Identifier: MIT
#pragma once

#include "config_reader/ConfigIndex.h"
#include "config_reader/Lexer.h"
#include "config_reader/LineSkip.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace config_reader {

// A number as the server's scanner keeps it: strtoul's value of the token's text, in an int.
int serverNumber(std::string_view text);

// Reads the entries of one kind of section as the server's parser for that kind does: a
// keyword from the kind's own table, then the arguments it takes. A token that is not the
// argument an entry waits for starts the next entry, as a keyword or as nothing the reader
// knows. The Monitor section has a reader of its own (MonitorReader).
class SectionReader {
public:
    virtual ~SectionReader() = default;
    // A token of the section before its "EndSection".
    virtual void token(const Token &token) = 0;
    // The section ended, at its "EndSection" or at the end of the file: what it holds goes
    // into the index, the file's place among those read together being `file`.
    virtual void end(ConfigIndex &index) = 0;
    // Which of the section's next lines can matter to it; by default every line with a token.
    virtual SkipMode skipMode() const { return {}; }
};

// The reader of a Screen, ServerLayout, ServerFlags or Device section, by the section's name
// as the server compares names (see nameKey); null for a section of any other kind, which
// nothing a save needs is in.
std::unique_ptr<SectionReader> sectionReaderFor(std::string_view sectionKey);

// Whether the section's reader has a use for its Device sections' lines: only where the
// Monitor-<output> options are asked for.
bool isDeviceSection(std::string_view sectionKey);

// The entries of `Option "name" ["value"]`, token by token; those the filter keeps are added,
// in order, once complete: an option without a value counts too.
class OptionReader {
public:
    using Keep = bool (*)(const Name &);
    explicit OptionReader(Keep keep) : keep_(keep) {}

    // The "Option" keyword was read.
    void begin() { want_ = Want::Name; }
    // Whether the token belongs to the Option entry being read.
    bool take(const Token &token, std::vector<OptionEntry> &into);
    // The section or subsection ends: an entry still waiting for its value has none.
    void end(std::vector<OptionEntry> &into);
    // An Option entry waits for its name or its value.
    bool pending() const { return want_ != Want::Nothing; }

private:
    enum class Want { Nothing, Name, Value };
    void add(std::vector<OptionEntry> &into, std::optional<Name> value);

    Keep keep_;
    Want want_ = Want::Nothing;
    Name name_;
};

} // namespace config_reader
