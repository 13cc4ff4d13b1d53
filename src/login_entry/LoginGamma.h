// SPDX-License-Identifier: MIT
#pragma once

#include "gamma_values/GammaTriple.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace login_entry {

// What the login entry applies: the gamma every monitor of all displays is to show, and what
// the monitor of each RandR output named is to show, in the order they were first kept. An entry
// of an earlier version kept the layers instead (`layered`): the screen-wide gamma of xgamma and
// each output's own ramp over it.
struct LoginGamma {
    std::optional<gamma_values::GammaTriple> allDisplays;
    std::vector<std::pair<std::string, gamma_values::GammaTriple>> outputs;
    bool layered = false;

    bool empty() const { return !allDisplays && outputs.empty(); }
    // The values kept for the output, or for all displays where `output` is empty.
    std::optional<gamma_values::GammaTriple> valuesFor(std::string_view output) const;
    void keep(std::string_view output, gamma_values::GammaTriple values);
    void drop(std::string_view output);
};

// The entry's text, "%0.3f" values: it runs `program --keep` (gammatune's keeper, "gammatune"
// where `program` is empty), which applies them at login and gives a monitor its gamma again
// whenever it comes on; the values stand in keys of their own, X-Gammatune-AllDisplays and
// X-Gammatune-Outputs, which the keeper and a later change read. Output names must be names a
// save takes (isOutputName).
std::string loginEntryText(const LoginGamma &kept, const std::string &program = {});

// What the text of an entry keeps, today's or one of an earlier version (which kept the layers,
// or ran xgamma and xrandr itself: `layered`): nothing for an entry that is not one of these, or that is hidden (Hidden=true,
// which the XDG autostart rules read as there to be ignored). A value that is not a number in C
// notation, or a target given other than three, leaves out that target alone, and `problems`
// gets a line that names it; an output named twice takes its last values, and that is told too.
struct EntryText {
    LoginGamma kept;
    std::string program; // what the Exec key runs: its first word, unquoted; empty without one
    bool hidden = false;
    std::vector<std::string> problems;
};
EntryText readEntryText(std::string_view text);
// The same, what it keeps alone.
LoginGamma readLoginGamma(std::string_view text);

} // namespace login_entry
