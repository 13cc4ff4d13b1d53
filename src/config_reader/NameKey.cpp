// SPDX-License-Identifier: MIT
#include "config_reader/NameKey.h"

namespace config_reader {

std::string nameKey(std::string_view name) {
    if (name.empty())
        return {};
    // A leading mark tells a name that was written from one that was empty.
    std::string key(1, '=');
    key.reserve(name.size() + 1);
    for (char c : name) {
        if (c == ' ' || c == '\t' || c == '_')
            continue;
        key += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    return key;
}

} // namespace config_reader
