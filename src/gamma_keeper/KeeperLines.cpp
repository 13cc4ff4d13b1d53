// SPDX-License-Identifier: MIT
#include "gamma_keeper/KeeperLines.h"

#include "gamma_control/GammaCommand.h"
#include "safe_file/SystemError.h"

#include <cstdio>

namespace gamma_keeper {

using gamma_control::valuesText;

// Builds the keeper's sentences and writes them to standard error. The builders only return text,
// without the program's name or a line end, which are added here; a caller can thus compare lines
// with those told before and say them only where they differ.
void say(const std::string &line) {
    std::fprintf(stderr, "gammatune: %s\n", line.c_str());
}

std::string givenLine(const std::string &output, gamma_values::GammaTriple values, Why why) {
    const std::string values3 = valuesText(values);
    switch (why) {
    // Leaves the switch for the plain sentence at the end. With no default, a compiler that checks
    // switches can point out a Why that has no case.
    case Why::AtStart:
        break;
    case Why::CameOn:
        return output + " came on: gave it " + values3;
    case Why::Identity:
        return output + " changed its mode or place with a neutral ramp: gave it " + values3;
    case Why::EntryChanged:
        return "the login entry changed: gave " + output + " " + values3;
    }
    return "gave " + output + " " + values3;
}

std::string noDisplayLine(const std::string &name) {
    return name.empty() ? "no X display to open: DISPLAY is not set and no --display was given; "
                          "the keeper needs one"
                        : "cannot open the X display \"" + name + "\"; the keeper needs one";
}

std::vector<std::string> readingLines(const std::string &path,
                                      const login_entry::EntryReading &reading) {
    using Kind = login_entry::EntryReading::Kind;
    switch (reading.kind) {
    // An entry that is not there is no problem to tell: the list stays empty.
    case Kind::Absent:
        break;
    case Kind::Read:
        // Where values were left out, the problems alone are returned, even if no value remains,
        // since they already give the reason. This sentence is for an entry that has neither
        // values nor problems.
        if (reading.kept.empty() && reading.problems.empty())
            return {"the login entry " + path + " keeps no gamma: nothing of it is applied"};
        return reading.problems;
    case Kind::Hidden:
        return {"the login entry " + path + " is hidden (Hidden=true): nothing of it is applied"};
    case Kind::Unreadable:
        return {"cannot read the login entry " + path + ": " +
                safe_file::englishError(reading.error) + "; nothing of it is applied"};
    case Kind::NotRegularFile:
        return {path + " is not a regular file: the keeper reads nothing from it"};
    }
    return {};
}

std::string nothingToKeepLine(const std::string &name, const KeptGamma &kept,
                              const login_entry::EntryReading &reading, bool anyMore) {
    // Tested first, so it answers both at the start and after a change. The gamma of all displays
    // can still be set when the keeper ends, because only outputs' own values, kept or saved, give
    // it something to wait for.
    if (kept.allDisplays)
        return "the login entry keeps the gamma of all displays alone, and no monitor of "
               "display " +
               name + " has one of its own saved: nothing is left to keep, and the keeper ends";
    if (!anyMore)
        return "nothing is kept or saved for any monitor of display " + name + "; the keeper ends";
    if (reading.kind == login_entry::EntryReading::Kind::Absent)
        return "the login entry is gone, and nothing is saved for any monitor of display " + name +
               "; the keeper ends";
    // Reached by each other kind of reading: an entry that was read but has no monitor's value
    // left, and one that is hidden, unreadable or not a regular file, for which readingLines gives
    // the reason.
    return "the login entry keeps no monitor's gamma any more, and nothing is saved for any "
           "monitor of display " +
           name + "; the keeper ends";
}

} // namespace gamma_keeper
