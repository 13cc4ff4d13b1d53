// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_values/GammaTriple.h"
#include "login_entry/LoginGamma.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gamma_keeper {

// What the keeper keeps: from the user's login entry, the gamma of all displays and of each
// monitor by its output's name; and from the X server's configuration, the gamma each output's
// Monitor section gives it, which the server applies only to the outputs on at its start.
struct KeptGamma {
    std::optional<gamma_values::GammaTriple> allDisplays;
    std::map<std::string, gamma_values::GammaTriple> outputs;
    std::map<std::string, gamma_values::GammaTriple> saved;

    // The gamma an output is to get when it comes on: the entry's, else the saved one.
    std::optional<gamma_values::GammaTriple> forOutput(const std::string &output) const;
    // Nothing is kept or saved for any output: a keeper has nothing to do.
    bool nothingForOutputs() const { return outputs.empty() && saved.empty(); }
    // "DUMMY1 (login entry), DUMMY2 (saved)": the outputs something is kept for, and from where.
    std::string describe() const;
};

// What the entry keeps, as what each monitor must show (an entry of an earlier version kept the
// layers, an output's own over `screenAtStart` where it kept none for all displays), each value
// within what the X server takes (0.1 to 10); one that is not is left out, and `refused` gets a
// line that says so.
KeptGamma keptByEntry(const login_entry::LoginGamma &entry, std::vector<std::string> &refused,
                      gamma_values::GammaTriple screenAtStart = {1.0f, 1.0f, 1.0f});

} // namespace gamma_keeper
