// SPDX-License-Identifier: MIT
#pragma once

// What the section readers share: the tokens they take as names, keywords and arguments.

#include "config_reader/ConfigIndex.h"
#include "config_reader/Lexer.h"
#include "config_reader/MonitorReader.h"
#include "config_reader/NameKey.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace config_reader::reading {

inline std::optional<Name> nameOf(const Token &token) {
    if (token.kind != TokenKind::String || token.cut)
        return std::nullopt;
    return Name{std::string(token.text), nameKey(token.text)};
}

inline bool isKeyword(const Token &token) {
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

inline bool fits(Argument argument, const Token &token) {
    return (argument == Argument::String && token.kind == TokenKind::String && !token.cut) ||
           (argument == Argument::Number && token.kind == TokenKind::Number);
}

} // namespace config_reader::reading
