// SPDX-License-Identifier: MIT
#pragma once

#include <sstream>
#include <string>
#include <vector>

// The languages the window speaks, as the build reads them from translations/languages, for the
// tests to go through each: ("de", "fr", ...), kept for the whole run.
inline const std::vector<const char *> &windowLanguages() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> found;
        std::istringstream list(GAMMATUNE_LANGUAGES);
        for (std::string name; std::getline(list, name, ',');)
            found.push_back(name);
        return found;
    }();
    static const std::vector<const char *> languages = [] {
        std::vector<const char *> pointers;
        for (const std::string &name : names)
            pointers.push_back(name.c_str());
        return pointers;
    }();
    return languages;
}
